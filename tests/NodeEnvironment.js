// Run under Node, the test program sees the host's environment (XDG_*, TMPDIR, GTEST_*), which
// Emscripten replaces with one of its own unless told otherwise.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
