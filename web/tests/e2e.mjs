// Plays the browser build in Debian's headless Chromium, as a player would, and checks what the
// page shows and keeps: the start screen, the splash and the title menu against the Linux game's
// pictures of the same steps, a run kept in the records over a reload, an option kept over a
// reload, the pause on a lost focus, the sound after the first key, and no page errors.
//
// Usage: node e2e.mjs URL GOLDEN_FOLDER SCRATCH_FOLDER   (web/tests/run sets it all up)
//
// The page's clock is Playwright's fake one, moved on by the test: the page then draws one picture
// per step, as the Linux replays that made the golden pictures do, and the same steps draw the
// same random stripes and colours.

import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import { decodePng, encodePng } from './png.mjs';

const [url, goldenFolder, scratch] = process.argv.slice(2);
if (!url || !goldenFolder || !scratch) {
  console.error('usage: node e2e.mjs URL GOLDEN_FOLDER SCRATCH_FOLDER');
  process.exit(2);
}

// The game's window, as the Linux pictures have it.
const windowSize = { width: 1280, height: 768 };
// Playwright's fake clock runs animation frames every 16 ms: a step of 33,333 microseconds spans two
// or three of them, and no frame runs two steps.
const frameMs = 16;
const framesPerSecond = Math.ceil(1000 / frameMs);

const failures = [];
const consoleLines = [];
const pageErrors = [];

function log(message) {
  console.log(`e2e: ${message}`);
}

async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    log(`ok    ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failures.push(name);
    log(`FAIL  ${name}: ${error.message}`);
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

const browserArgs = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  // The page's sound needs a key first, as a player's would.
  '--autoplay-policy=user-gesture-required',
];

async function launch() {
  const profile = fs.mkdtempSync(path.join(scratch, 'profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: browserArgs,
    viewport: windowSize,
  });
  return context;
}

// A page of the game, its messages collected, its clock the test's and its focus real: Playwright
// tells every page it has the focus unless asked not to.
async function openGame(context) {
  const page = context.pages()[0] ?? (await context.newPage());
  // Chromium's advice on the test's own reading of the canvas is no message of the page's.
  page.on('console', (message) => {
    if (!message.text().includes('willReadFrequently')) consoleLines.push(`${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => pageErrors.push(String(error)));
  const devtools = await context.newCDPSession(page);
  await devtools.send('Emulation.setFocusEmulationEnabled', { enabled: false });
  await page.clock.install();
  return page;
}

// Waits with the clock running for the page's start screen; the clock then stops.
async function waitForStartScreen(page) {
  await page.bringToFront();
  await page.getByText('Press a key or click to play').waitFor({ state: 'visible', timeout: 60000 });
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 100);
}

// The canvas the game's window is shown on: the page's largest.
function gameCanvas() {
  return [...document.querySelectorAll('canvas')].sort((a, b) => b.width * b.height - a.width * a.height)[0];
}

async function canvasSize(page) {
  return page.evaluate(`(() => { const c = (${gameCanvas})(); return c ? { width: c.width, height: c.height } : null; })()`);
}

function savePicture(picture, name) {
  const file = path.join(scratch, `${name}.png`);
  fs.writeFileSync(file, encodePng(picture));
  return file;
}

// Moves the clock on frame by frame until the canvas shows the golden picture exactly; the
// comparison runs in the page, which keeps the closest picture. Fails with that one written
// beside the others.
async function waitForPicture(page, name, frameLimit) {
  const golden = decodePng(fs.readFileSync(path.join(goldenFolder, `${name}.png`)));
  const size = await canvasSize(page);
  expect(size, 'the page has no canvas');
  expect(
    size.width === golden.width && size.height === golden.height,
    `the page's window is ${size.width}x${size.height}, the Linux picture ${golden.width}x${golden.height}`,
  );
  await page.evaluate(
    ([pixels]) => {
      const bytes = Uint8Array.from(atob(pixels), (c) => c.charCodeAt(0));
      window.golden = { pixels: new Uint32Array(bytes.buffer), closest: null, differing: Infinity, frame: -1 };
    },
    [golden.pixels.toString('base64')],
  );
  const differingNow = `((frame) => {
    const c = (${gameCanvas})();
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const shown = new Uint32Array(data.buffer);
    let count = 0;
    for (let i = 0; i < shown.length; ++i) count += shown[i] !== window.golden.pixels[i];
    if (count < window.golden.differing) Object.assign(window.golden, { closest: data, differing: count, frame });
    return count;
  })`;
  for (let frame = 0; frame < frameLimit; ++frame) {
    if ((await page.evaluate(`${differingNow}(${frame})`)) === 0) return frame;
    await page.clock.runFor(frameMs);
  }
  const closest = await page.evaluate(() => {
    const { closest, differing, frame } = window.golden;
    if (!closest) return { differing, frame, pixels: '' };
    let text = '';
    for (let i = 0; i < closest.length; i += 32768) text += String.fromCharCode.apply(null, closest.subarray(i, i + 32768));
    return { differing, frame, pixels: btoa(text) };
  });
  const written = closest.pixels
    ? savePicture({ width: golden.width, height: golden.height, pixels: Buffer.from(closest.pixels, 'base64') }, `${name}-closest`)
    : 'nothing';
  throw new Error(
    `no picture in ${frameLimit} frames matched ${name}.png; the closest, frame ${closest.frame}, ` +
      `differs in ${closest.differing} of ${golden.width * golden.height} pixels: ${written}`,
  );
}

async function runFor(page, seconds) {
  await page.clock.runFor(Math.round(seconds * 1000));
}

// A reload, as a player's: the page's start screen again, and a key to start the game.
async function reload(page) {
  await page.clock.resume();
  await page.reload();
  await waitForStartScreen(page);
  await press(page, 'Space', 0.5);
}

// Return skips the splash; the title menu then builds up.
async function reachFinishedMenu(page) {
  await press(page, 'Enter', 6);
}

async function press(page, key, seconds = 0.2) {
  await page.keyboard.press(key);
  await runFor(page, seconds);
}

// The files the page keeps in IndexedDB (Emscripten's IDBFS): every store of every database,
// by path, as text.
async function storedFiles(page) {
  return page.evaluate(async () => {
    const files = {};
    const request = (r) =>
      new Promise((resolve, reject) => {
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => reject(r.error);
      });
    for (const { name } of await indexedDB.databases()) {
      const db = await request(indexedDB.open(name));
      for (const store of db.objectStoreNames) {
        const transaction = db.transaction(store, 'readonly');
        const keys = await request(transaction.objectStore(store).getAllKeys());
        const values = await request(transaction.objectStore(store).getAll());
        keys.forEach((key, i) => {
          const contents = values[i] && values[i].contents;
          if (contents) files[String(key)] = new TextDecoder().decode(contents);
        });
      }
      db.close();
    }
    return files;
  });
}

function fileEndingIn(files, ending) {
  const key = Object.keys(files).find((name) => name.endsWith(ending));
  return key === undefined ? undefined : files[key];
}

// The pictures the page shows in two seconds of the game's time: thirty a second in play, one a
// second at rest (paused, or in the background).
async function picturesInTwoSeconds(page) {
  const before = await page.evaluate(() => window.gutterbitePictures);
  await runFor(page, 2);
  return (await page.evaluate(() => window.gutterbitePictures)) - before;
}

// Waits, in real time, until the page's storage holds a file whose path ends so and whose text
// passes the test; the page writes its files back to IndexedDB a moment after the game saves.
async function storedFile(page, ending, test) {
  let text;
  for (let tries = 0; tries < 50; ++tries) {
    text = fileEndingIn(await storedFiles(page), ending);
    if (text !== undefined && test(text)) return text;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(
    text === undefined ? `no file ${ending} in the page's storage` : `${ending} in the page's storage reads ${JSON.stringify(text)}`,
  );
}

// The states of the page's audio contexts: Emscripten's OpenAL keeps its own in AL.currentCtx,
// and every context the page makes is noted on the way.
async function audioStates(page) {
  return page.evaluate(() => {
    const states = (window.gutterbiteAudioContexts || []).map((c) => c.state);
    if (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx) states.push(AL.currentCtx.audioCtx.state);
    return states;
  });
}

// Before the page's own scripts: every audio context the page makes is noted, and every
// picture put on a canvas counted.
const watchThePage = () => {
  window.gutterbiteAudioContexts = [];
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Original = window[name];
    if (typeof Original !== 'function') continue;
    window[name] = class extends Original {
      constructor(...args) {
        super(...args);
        window.gutterbiteAudioContexts.push(this);
      }
    };
  }
  window.gutterbitePictures = 0;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    ++window.gutterbitePictures;
    return put.apply(this, args);
  };
};

async function main() {
  const started = Date.now();
  fs.mkdirSync(scratch, { recursive: true });
  const context = await launch();
  await context.addInitScript(watchThePage);
  const page = await openGame(context);

  await check('the start screen', async () => {
    await page.goto(url);
    await waitForStartScreen(page);
  });

  // The first key: the splash, left to itself, then the title menu.
  await check('the splash, as on Linux', async () => {
    await page.keyboard.press('Space');
    await waitForPicture(page, 'window_splash', 12 * framesPerSecond);
  });
  await check('the title menu, as on Linux', async () => {
    await waitForPicture(page, 'window_menu', 12 * framesPerSecond);
  });

  await check("the page's sound runs after the first key", async () => {
    const states = await audioStates(page);
    expect(states.length > 0, 'the page made no audio context');
    expect(states.every((state) => state === 'running'), `the audio contexts are ${states.join(', ')}`);
    log(`  audio contexts: ${states.join(', ')}`);
  });

  // Return starts a run; Escape ends it at once, back to the title menu.
  const aRun = /^level 1 eaten 0 on /m;
  await check('a run is kept in the records over a reload', async () => {
    await press(page, 'Enter', 3);
    await press(page, 'Escape', 2);
    const before = await storedFile(page, '/gutterbite/records', (text) => aRun.test(text));
    await reload(page);
    const after = await storedFile(page, '/gutterbite/records', (text) => aRun.test(text));
    expect(after === before, `after the reload the records read ${JSON.stringify(after)}, before ${JSON.stringify(before)}`);
  });

  // The music volume, one step down in the options on the finished title menu.
  const musicDown = /^\s*music\s*=\s*90\b/m;
  await check('an option is kept over a reload', async () => {
    await reachFinishedMenu(page);
    await press(page, 'p', 0.5);
    await press(page, 'ArrowLeft', 0.5);
    await storedFile(page, '/gutterbite/settings', (text) => musicDown.test(text));
    await reload(page);
    await storedFile(page, '/gutterbite/settings', (text) => musicDown.test(text));
  });

  // In a run, another page in front pauses the game: coming back it waits for P.
  await check('a lost focus pauses the game', async () => {
    await reachFinishedMenu(page);
    await press(page, 'Enter', 3);
    const playing = await picturesInTwoSeconds(page);
    expect(playing >= 50, `in play the page showed ${playing} pictures in two seconds`);
    const other = await context.newPage();
    await other.bringToFront();
    await runFor(page, 2);
    await page.bringToFront();
    await other.close();
    const back = await picturesInTwoSeconds(page);
    expect(back <= 3, `back in front the game plays on: ${back} pictures in two seconds`);
    await press(page, 'p', 0.5);
    const playingOn = await picturesInTwoSeconds(page);
    expect(playingOn >= 50, `after P the page showed ${playingOn} pictures in two seconds`);
  });

  await check('no page errors', async () => {
    expect(pageErrors.length === 0, pageErrors.join('\n'));
  });

  await context.close();
  log(`the page's console said ${consoleLines.length ? '' : 'nothing'}`);
  for (const line of consoleLines) log(`  ${line}`);
  log(`${failures.length ? `${failures.length} checks failed` : 'all checks passed'} in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  process.exit(failures.length ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
