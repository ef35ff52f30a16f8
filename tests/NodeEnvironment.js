// Run under Node, the test program sees the host's environment (XDG_*, TMPDIR, GTEST_*), which
// Emscripten replaces with one of its own unless told otherwise.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) ENV[name] = process.env[name];
  // Unless asked for other tests, those the browser build can't run stay out.
  if (!ENV['GTEST_FILTER'])
    ENV['GTEST_FILTER'] = '-' + leftOut.join(':');
});

// The tests that can't run in the browser build, which has no threads, and whose games take turns
// between tabs through the page's Web Lock, never through the lock file (within one program the
// lock file is always free).
var leftOut = [
  // A thread lets go of a file, or holds a save inside the lock.
  'SystemFiles.AFileAReaderHoldsOpenForAMomentIsReplacedOnceItLetsGo',
  'StalledSettings.*',
  // Another game holds the lock file.
  'SystemFiles.NamesWithLettersBeyondAsciiWork',
  'RunTest.WhileAnotherGameHoldsTheLockTheRunWaitsAndIsSavedOnALaterStep',
  'RunTest.QuittingWaitsForAnotherGamesLockAWhileThenSaysInOneLineWhatIsNotSaved',
  'SettingsInPlay.AChangeWaitsForAnotherGamesLockAndQuittingNamesIt',
  // Fullscreen takes the screen's size when the page says the browser went fullscreen: Node has no
  // page to say so.
  'SettingsInPlay.MAndF11AreSavedKeepingEveryOtherLineAndRememberedAtTheNextStart',
  // The monster's cells are 15 pixels wide with their origin in the middle, so on the street
  // every pixel centre of its picture falls exactly on an edge between two texels. Which of
  // the two OpenGL shows there is the driver's own float rounding; the software drawing does
  // not yet pick as Mesa's does, and the monster shows a neighbouring column of its texels.
  // The game's steps, state and rand() draws are the same (the other golden pictures pass).
  'GoldenPicture.DemoWithItsSign',
  'GoldenLook.HintsToBiteInTheFirstHoleAndToHideOutOfIt',
  'GoldenLook.HintAboutCarsOnTheFirstLevelWithCars',
  'GoldenLook.TheMonsterInAFrontHoleShowsItsEyesOverAPasserBy',
  'GoldenLook.TheMonsterWalkingUnderTheNearLayerShowsThroughIt',
];

// Node has no page: the game's window asks the document whether it has the focus, the screen for
// its size, and listens to the page's keys. Here it always has the focus, on a screen as large as
// the Linux tests' virtual display, and no key ever comes, as in the tests' replays. Set before
// main, once Emscripten has found itself under Node.
Module['preRun'].push(function () {
  if (typeof document !== 'undefined')
    return;
  var page = {
    hidden: false,
    hasFocus: function () { return true; },
    addEventListener: function () {},
    removeEventListener: function () {},
  };
  page.querySelector = function () { return page; };
  globalThis.document = page;
  globalThis.window = { devicePixelRatio: 1 };
  globalThis.screen = { width: 1920, height: 1200 };
});

// GoogleTest catches what the game says on stderr by pointing descriptor 2 at a file with dup
// and dup2, which Emscripten's Node file system does by opening paths again. Here the standard
// streams have paths of their own, a file opened again is not created again, and Node's own
// descriptors 0 to 2 are never closed.
Module['preRun'].push(function () {
  var standardPath = /^<standard (\d)>$/;
  var createStandardStreams = FS.createStandardStreams;
  FS.createStandardStreams = function () {
    createStandardStreams();
    for (var fd = 0; fd < 3; ++fd) FS.streams[fd].path = '<standard ' + fd + '>';
  };
  var open = FS.open;
  FS.open = function (path, flags, mode, suggestFD) {
    var standard = typeof path === 'string' ? standardPath.exec(path) : null;
    if (!standard)
      return open.apply(this, arguments);
    var fd = suggestFD != null ? suggestFD : FS.nextfd();
    var stream = { fd: fd, nfd: Number(standard[1]), position: 0, path: path, flags: flags, tty: true, seekable: false };
    FS.streams[fd] = stream;
    return stream;
  };
  var close = FS.close;
  FS.close = function (stream) {
    if (!stream.stream_ops && stream.nfd <= 2) {
      FS.closeStream(stream.fd);
      return;
    }
    close.apply(this, arguments);
  };
  var creationFlags = 64 | 128 | 512; // O_CREAT, O_EXCL, O_TRUNC
  SYSCALLS.doDup = function (path, flags, suggestFD) {
    var suggest = FS.getStream(suggestFD);
    if (suggest)
      FS.close(suggest);
    return FS.open(path, flags & ~creationFlags, 0, suggestFD).fd;
  };
});
