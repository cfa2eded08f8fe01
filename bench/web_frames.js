#!/usr/bin/env node
// The web page's frames in headless Chromium, one line a screen. The page plays simulator scripts in
// real time on a phone-sized touch screen (390 x 844 CSS pixels at DPR 3 unless given another size),
// drawing at the backing size the page picks for that screen, once at full speed and once with the CPU
// slowed four times (DevTools' CPU throttling). For each screen: the frames the page presented a second
// of wall-clock time while the screen was shown (animation frames give at most 60), and the longest
// animation frame of its change (the frame that builds it and the few around it, as the page counts them).
// Usage: NODE_PATH=WEB_BUILD/npm/node_modules node bench/web_frames.js WEB_BUILD SCRIPT... [WxH]
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const kRates = [1, 4];
const kDevicePixelRatio = 3;
const kStartMs = 60000;     // the server, the browser, the page's first frame
const kReplayMs = 180000;   // one script at one CPU rate, the slowed one included
// The screens in the order a child meets them, by the names the page reports, with what to call them.
const kScreens = new Map([
  ["Loding_Screen_zeltrix", "loading"], ["MainScreen", "title"], ["LevelScreen", "level"], ["Spa", "spa"],
  ["Mackup", "makeup"], ["Dressup", "dress-up"], ["HandMahendi", "hand mehndi"], ["Lag_Mahendi", "leg mehndi"],
]);

const args = process.argv.slice(2);
let viewport = { width: 390, height: 844 };
if (args.length > 0 && /^\d+x\d+$/.test(args[args.length - 1])) {
  const [width, height] = args.pop().split("x").map(Number);
  viewport = { width, height };
}
const [webBuild, ...scripts] = args;
if (!webBuild || scripts.length === 0) {
  console.error("usage: web_frames.js WEB_BUILD SCRIPT... [WxH]   (WxH: the page's size in CSS pixels, at DPR 3)");
  process.exit(2);
}

// What has to go however the run ends: the server, the browser and the scratch folder.
let server = null, browser = null;
const work = fs.mkdtempSync(path.join(os.tmpdir(), "bride-web-bench-"));
function stopChildren() {
  if (server) server.kill("SIGKILL");
  const chromium = browser && browser.process();
  server = browser = null;
  if (!chromium || chromium.exitCode !== null || chromium.signalCode !== null) return null;
  chromium.kill("SIGKILL");
  return chromium;
}
function removeWork() {
  // Chromium's helpers may still be writing its profile for a moment after it was killed.
  try {
    fs.rmSync(work, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  } catch (e) {
    console.error(`web_frames: ${work} could not be removed: ${e.message}`);
  }
}
process.on("exit", () => {
  stopChildren();
  removeWork();
});
for (const [signal, number] of [["SIGINT", 2], ["SIGTERM", 15]])
  process.on(signal, () => {
    const chromium = stopChildren();
    const finish = () => {
      removeWork();
      process.exit(128 + number);
    };
    if (!chromium) return finish();
    chromium.once("exit", finish);
    setTimeout(finish, 3000);
  });

function withTimeout(promise, ms, message) {
  let timer;
  const late = new Promise((_, reject) => (timer = setTimeout(() => reject(new Error(message())), ms)));
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// The scripts without their screenshots, which would hold the replay until the page is told to go on.
function copyScripts() {
  const folder = path.join(work, "scripts");
  fs.mkdirSync(folder);
  return scripts.map((file) => {
    const name = path.basename(file);
    if (!/^[\w.-]+\.txt$/.test(name)) throw new Error(`${file}: the page plays scripts named NAME.txt only`);
    const lines = fs.readFileSync(file, "utf8").split("\n").filter((line) => !/^\s*shot\s/.test(line));
    fs.writeFileSync(path.join(folder, name), lines.join("\n"));
    return name;
  });
}

function startServer(folder) {
  server = spawn(process.execPath, [path.join(__dirname, "../scripts/web-serve.js"), webBuild, "0", folder],
                 { stdio: ["ignore", "pipe", "inherit"] });
  const port = new Promise((resolve, reject) => {
    server.stdout.on("data", (d) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
      if (m) resolve(Number(m[1]));
    });
    server.on("exit", (code) => reject(new Error(`the page's server stopped (status ${code})`)));
  });
  return withTimeout(port, kStartMs, () => "the page's server did not start");
}

async function openPage(rate) {
  const page = await browser.newPage();
  await page.setViewport({ ...viewport, deviceScaleFactor: kDevicePixelRatio, isMobile: true, hasTouch: true });
  const devtools = await page.createCDPSession();
  await devtools.send("Emulation.setCPUThrottlingRate", { rate });
  return page;
}

// Resolves with `pick(text)` for the first console line it gives a value for; rejects on a page error.
function consoleLine(page, what, pick) {
  return new Promise((resolve, reject) => {
    page.on("pageerror", (e) => reject(new Error(`${what}: page error: ${e.message}`)));
    page.on("console", (m) => {
      const value = pick(m.text());
      if (value !== undefined) resolve(value);
    });
  });
}

// The backing size the page itself draws at on this screen, as a player's game (no script) sets it.
async function pageFrameSize(origin) {
  const page = await openPage(1);
  const shown = consoleLine(page, "the game", (t) => (t.startsWith("bride-first-frame ") ? true : undefined));
  await page.goto(`${origin}/`);
  await withTimeout(shown, kStartMs, () => `the page showed no frame in ${kStartMs / 1000} s`);
  const stats = await page.evaluate(() => window.brideStats());
  await page.close();
  return `${stats.width}x${stats.height}`;
}

// One script played in real time at a CPU rate; the page's stats at its end.
async function replay(origin, name, rate, size) {
  const page = await openPage(rate);
  let events = 0, last = "none";
  // The script's end, or the game's when the script leaves it (the back key on the title screen).
  const done = consoleLine(page, name, (t) => {
    if (t.startsWith("bride| ")) ++events, (last = t.slice(7));
    if (/^bride\| \S+ app end$/.test(t)) return null;
    return t.startsWith("bride-script-done ") ? JSON.parse(t.slice(18)) : undefined;
  }).then((stats) => stats || page.evaluate(() => window.brideStats()));
  const started = Date.now();
  await page.goto(`${origin}/?script=/scripts/${name}&size=${size}`);
  const stats = await withTimeout(done, kReplayMs, () =>
    `${name} at ${rate}x CPU did not finish in ${kReplayMs / 1000} s (${events} events, the last "${last}")`);
  if (Object.values(stats.screens).some((t) => t.wallMs === undefined || t.changeMs === undefined))
    throw new Error(`the page in ${webBuild} reports no wall-clock or change times a screen: it was built before ` +
                    "they were counted (make web builds it again)");
  console.log(`  played ${name} at ${rate}x CPU in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  await page.close();
  return stats;
}

async function main() {
  for (const file of ["index.html", "bride.js", "bride.wasm", "bride.data"])
    if (!fs.existsSync(path.join(webBuild, file))) throw new Error(`no ${path.join(webBuild, file)} (make web builds it)`);
  const names = copyScripts();
  const origin = `http://127.0.0.1:${await startServer(path.join(work, "scripts"))}`;
  const flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required",
                 // Nothing may slow a page's animation frames but the throttling asked for.
                 "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                 "--disable-backgrounding-occluded-windows"];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: flags,
                                     userDataDir: path.join(work, "profile"), timeout: kStartMs });
  const size = await pageFrameSize(origin);
  console.log(`web frames at ${size}, the page's own size on ${viewport.width}x${viewport.height} CSS pixels at ` +
              `DPR ${kDevicePixelRatio}; scripts ${names.join(" ")}`);

  // Per rate and screen: frames presented and wall-clock time over every script, the longest change.
  const totals = new Map(kRates.map((rate) => [rate, new Map()]));
  for (const rate of kRates)
    for (const name of names) {
      const stats = await replay(origin, name, rate, size);
      for (const [screen, t] of Object.entries(stats.screens)) {
        const sum = totals.get(rate).get(screen) || { frames: 0, wallMs: 0, changeMs: 0 };
        sum.frames += t.frames, sum.wallMs += t.wallMs, sum.changeMs = Math.max(sum.changeMs, t.changeMs);
        totals.get(rate).set(screen, sum);
      }
    }
  const seen = [...new Set(kRates.flatMap((rate) => [...totals.get(rate).keys()]))];
  const order = [...kScreens.keys()].filter((s) => seen.includes(s)).concat(seen.filter((s) => !kScreens.has(s)));
  for (const screen of order) {
    const cells = kRates.map((rate) => {
      const t = totals.get(rate).get(screen);
      if (!t) return `${rate}x not shown`.padEnd(44);
      const fps = t.wallMs > 0 ? (t.frames * 1000) / t.wallMs : 0;
      return `${rate}x ${fps.toFixed(1).padStart(4)} fps over ${(t.wallMs / 1000).toFixed(1).padStart(4)} s, ` +
             `change ${t.changeMs.toFixed(1).padStart(6)} ms`;
    });
    console.log(`${(kScreens.get(screen) || screen).padEnd(12)} ${cells.join("  |  ")}`);
  }
}

main()
  .then(async () => {
    await withTimeout(browser.close(), 10000, () => "the browser did not close").catch(() => {});
  })
  .catch((e) => {
    console.error(`web_frames: ${e.message}`);
    process.exitCode = 1;
  })
  .finally(() => {
    const chromium = stopChildren();
    if (chromium) chromium.once("exit", removeWork);
    else removeWork();
  });
