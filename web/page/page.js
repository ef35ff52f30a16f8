// The page around the game: it loads the program and the player's files, shows the start
// screen, starts the game on the first key or click (the gesture that lets a browser play
// sound), keeps the player's files in IndexedDB and shows the start screen again when the game
// ends. Only one tab at a time writes the files back: the one that holds the game's Web Lock.
'use strict';

(function () {
  const stage = document.getElementById('stage');
  const cover = document.getElementById('cover');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const status = document.getElementById('status');
  const press = document.getElementById('press');
  const notice = document.getElementById('notice');
  const failure = document.getElementById('failure');

  const playerFolder = '/player';
  let ready = false;
  let playing = false;
  // Whether this tab writes the files back; until the lock answers, it does not.
  let keepsFiles = false;
  let syncing = false;
  let syncAgain = false;
  let wantsFullscreen = false;

  function say(text) {
    status.textContent = text;
  }

  function fail(text) {
    loading.hidden = true;
    press.hidden = true;
    failure.hidden = false;
    failure.textContent = text;
    console.error('gutterbite: ' + text);
  }

  // The player's files: the records and settings folders under a folder IndexedDB keeps,
  // read in before the program runs.
  function mountPlayerFiles() {
    const FS = Module.FS;
    FS.mkdir(playerFolder);
    FS.mount(Module.IDBFS, {}, playerFolder);
    Module.ENV.HOME = playerFolder;
    Module.ENV.XDG_DATA_HOME = playerFolder + '/data';
    Module.ENV.XDG_CONFIG_HOME = playerFolder + '/config';
    Module.addRunDependency('player-files');
    say('Loading your records and settings…');
    FS.syncfs(true, function (error) {
      if (error)
        console.error('gutterbite: cannot read the saved records and settings:', error);
      filesLoaded = true;
      takeBackLastVisit();
      Module.removeRunDependency('player-files');
    });
  }

  // Writes the files back to IndexedDB, one write at a time, the last change always included.
  function keepFiles() {
    if (!keepsFiles)
      return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, function (error) {
      syncing = false;
      if (error)
        console.error('gutterbite: cannot save the records and settings:', error);
      if (syncAgain) {
        syncAgain = false;
        keepFiles();
      }
    });
  }

  // As the page goes there is no time to write IndexedDB, which the browser gives up with the
  // page: the player's files, the run the page's end just recorded among them, go to the
  // browser's local storage at once, and the next visit that keeps the files takes them back.
  const lastVisitKey = 'gutterbite-last-visit:';
  const playerFiles = [playerFolder + '/data/gutterbite/records', playerFolder + '/config/gutterbite/settings'];
  let filesLoaded = false;

  function keepFilesNow() {
    if (!keepsFiles)
      return;
    for (const path of playerFiles) {
      try {
        const text = Module.FS.readFile(path, { encoding: 'utf8' });
        const time = Module.FS.stat(path).mtime.getTime();
        localStorage.setItem(lastVisitKey + path, JSON.stringify({ time: time, text: text }));
      } catch (error) {
        // No such file yet, or no storage: nothing to keep.
      }
    }
  }

  function takeBackLastVisit() {
    if (!filesLoaded || !keepsFiles)
      return;
    let tookBack = false;
    for (const path of playerFiles) {
      const kept = localStorage.getItem(lastVisitKey + path);
      if (kept === null)
        continue;
      try {
        const file = JSON.parse(kept);
        Module.FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        Module.FS.writeFile(path, file.text);
        Module.FS.utime(path, file.time, file.time);
        tookBack = true;
      } catch (error) {
        console.error('gutterbite: cannot take back ' + path + ' from the last visit:', error);
      }
      localStorage.removeItem(lastVisitKey + path);
    }
    if (tookBack)
      keepFiles();
  }

  function takeLock() {
    if (!navigator.locks) {
      keepsFiles = true;
      takeBackLastVisit();
      return;
    }
    navigator.locks.request('gutterbite-player-files', { ifAvailable: true }, function (lock) {
      if (!lock) {
        notice.hidden = false;
        console.warn('gutterbite: open in another tab: this one plays without saving');
        return undefined;
      }
      keepsFiles = true;
      takeBackLastVisit();
      // Held for as long as the page stays.
      return new Promise(function () {});
    });
  }

  function applyFullscreen() {
    const isFullscreen = document.fullscreenElement != null;
    if (wantsFullscreen && !isFullscreen && stage.requestFullscreen)
      stage.requestFullscreen().catch(function () {}); // tried again at the next key or click
    else if (!wantsFullscreen && isFullscreen)
      document.exitFullscreen().catch(function () {});
  }

  function showStartScreen() {
    cover.hidden = false;
    loading.hidden = true;
    press.hidden = false;
  }

  function start(event) {
    if (!ready || playing)
      return;
    // A key the browser keeps (reload, the developer tools) starts nothing.
    if (event.type === 'keydown' && (event.ctrlKey || event.altKey || event.metaKey || /^F\d+$/.test(event.key)))
      return;
    event.preventDefault();
    playing = true;
    cover.hidden = true;
    if (!Module._gutterbite_start()) {
      playing = false;
      cover.hidden = false;
      fail('The game could not start: the browser\'s console says why.');
    }
  }

  window.Module = {
    canvas: document.getElementById('screen'),
    gameArea: stage,
    preRun: [mountPlayerFiles],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    // The loader's "Downloading data... (done/total)".
    setStatus: function (text) {
      const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) {
        progress.value = Number(parts[1]) / Number(parts[2]);
        say('Loading the pictures and sounds…');
      } else if (text) {
        say(text.replace('...', '…'));
      }
    },
    onRuntimeInitialized: function () {
      progress.value = 1;
      ready = true;
      showStartScreen();
    },
    onAbort: function (what) { fail('The game stopped: ' + what); },
    keepFiles: keepFiles,
    setFullscreen: function (fullscreen) {
      wantsFullscreen = fullscreen;
      applyFullscreen();
    },
    gameEnded: function () {
      playing = false;
      wantsFullscreen = false;
      applyFullscreen();
      keepFiles();
      showStartScreen();
    },
  };

  say('Loading the game…');
  takeLock();
  window.addEventListener('keydown', start);
  cover.addEventListener('pointerdown', start);
  // A fullscreen the browser refused for want of a gesture is asked again at the next one.
  window.addEventListener('keydown', applyFullscreen, true);
  window.addEventListener('pointerdown', applyFullscreen, true);
  // Leaving the page ends a run as closing the window does, and keeps it.
  window.addEventListener('pagehide', function () {
    if (playing)
      Module._gutterbite_page_closing();
    keepFilesNow();
  });
})();
