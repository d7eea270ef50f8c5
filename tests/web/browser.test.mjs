// Both editions' web pages in Chromium: the start through the portal engine,
// the main menu without console errors, a level won through real pointer
// input, a save that survives a reload, one page of an edition at a time,
// and pictures that match the native software renderer's.
//
// Settings (environment): POGGLEWOOD_WEB_DIR, the folder of the built pages
// (build/web/web); POGGLEWOOD_NATIVE, the native program for the reference
// pictures (build/debug/pogglewood); CHROMIUM, the browser (else
// chromium on PATH).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

import { chromium } from "playwright-core";

import { startServer } from "./server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const webDir = process.env.POGGLEWOOD_WEB_DIR || path.join(root, "build/web/web");
const nativeDir = path.dirname(process.env.POGGLEWOOD_NATIVE || path.join(root, "build/debug/pogglewood"));
const pages = { full: "pogglewood.html", kids: "pogglewood-kids.html" };
const nativePrograms = { full: "pogglewood", kids: "pogglewood-kids" };

// The portal engine's configured address; the tests answer it themselves.
const engineAddress = "https://assets.pogglewood.example/api/engine/engine.dat";
const servedEngine = fs.readFileSync(path.join(here, "fixtures/engine.dat"));

// Design-space places (1364 x 768) of what the level test presses.
const PLAY = [905, 390];
const LEVEL_ONE = [250, 165];
const LEVEL_ONE_PLANK = [420, 300];
const ERROR_BUTTON = [682, 632];  // the error picture fills the window, which is as large as the game

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no chromium on PATH; set CHROMIUM");
}

let browser;
let server;

before(async () => {
  server = await startServer(webDir);
  const isRoot = process.getuid?.() === 0;
  browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // The sandbox cannot start as root; everyone else keeps it.
    chromiumSandbox: !isRoot,
    args: [
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--disable-quic",
    ],
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A page of one edition in a context of its own (or a given one). `engine`
// says what the portal's asset server answers: "served" the verified engine,
// "tampered" the same file with one byte changed, "missing" not found.
// Pages of one context share their storage and locks, as tabs of one browser.
async function openGame(
  edition,
  { engine = "missing", context = null, webgl = true, webLocks = true, query = "" } = {},
) {
  const ctx = context || (await browser.newContext({ viewport: { width: 1364, height: 768 }, deviceScaleFactor: 1 }));
  const engineRequests = [];
  const outsideRequests = [];
  await ctx.route(
    (url) => url.origin !== server.origin,
    async (route) => {
      const url = route.request().url();
      outsideRequests.push(url);
      if (url.startsWith(engineAddress) && engine !== "missing") {
        engineRequests.push(url);
        const body = Buffer.from(servedEngine);
        if (engine === "tampered") body[body.length - 1] ^= 1;
        await route.fulfill({ status: 200, body, headers: { "Access-Control-Allow-Origin": "*" } });
        return;
      }
      // Nothing outside the test server is reachable from a test.
      await route.fulfill({ status: 404, body: "", headers: { "Access-Control-Allow-Origin": "*" } });
    },
  );
  const page = await ctx.newPage();
  const log = [];
  const errors = [];
  page.on("console", (m) => {
    log.push(m.text());
    // The browser's own note of the outside servers' stand-in answers is no error of the game.
    if (m.type() === "error" && !/Failed to load resource: the server responded with a status of 404/.test(m.text()))
      errors.push(m.text());
  });
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.addInitScript(({ noWebgl, noWebLocks }) => {
    window.openedUrls = [];
    window.open = (url) => {
      window.openedUrls.push(String(url));
      return null;
    };
    if (noWebgl) {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return /webgl/.test(type) ? null : getContext.call(this, type, ...rest);
      };
    }
    // As on an insecure origin, which has no navigator.locks.
    if (noWebLocks) delete Navigator.prototype.locks;
  }, { noWebgl: !webgl, noWebLocks: !webLocks });
  await page.goto(`${server.origin}/${pages[edition]}${query}`);
  const game = {
    page,
    ctx,
    log,
    errors,
    engineRequests,
    outsideRequests,
    async waitForLog(pattern, timeout = 60000) {
      const end = Date.now() + timeout;
      for (;;) {
        const line = log.find((l) => pattern.test(l));
        if (line) return line;
        if (Date.now() > end) throw new Error(`no log line ${pattern} in ${timeout} ms; errors: ${errors.join(" | ")}`);
        await page.waitForTimeout(100);
      }
    },
    // A press and release at a design-space place, through the page's
    // pointer; the game area lies centred in the canvas, whole ("all") or
    // filling it ("no_border").
    async click([x, y], mode = "all") {
      const box = await page.locator("canvas").boundingBox();
      const sx = 1364 / box.width, sy = 768 / box.height;
      const s = mode === "all" ? Math.max(sx, sy) : Math.min(sx, sy);
      const left = box.x + (box.width - 1364 / s) / 2, top = box.y + (box.height - 768 / s) / 2;
      await page.mouse.move(left + x / s, top + y / s);
      await page.mouse.down();
      await page.waitForTimeout(80);
      await page.mouse.up();
    },
    async screenshot() {
      return page.locator("canvas").screenshot();
    },
    async close() {
      if (!context) await ctx.close();
    },
  };
  return game;
}

const MAIN_MENU = /iniForm,main_menu/;

// The share of pixels whose colour differs by more than `channel` in any
// channel, worked out by the browser from two PNG pictures.
async function differingShare(page, a, b, channel = 48) {
  return page.evaluate(
    async ([a64, b64, channel]) => {
      const load = async (b64) => {
        const img = new Image();
        img.src = "data:image/png;base64," + b64;
        await img.decode();
        const c = document.createElement("canvas");
        c.width = 1364;
        c.height = 768;
        const g = c.getContext("2d");
        g.drawImage(img, 0, 0, 1364, 768);
        return g.getImageData(0, 0, 1364, 768).data;
      };
      const [pa, pb] = await Promise.all([load(a64), load(b64)]);
      let differing = 0;
      for (let i = 0; i < pa.length; i += 4) {
        if (
          Math.abs(pa[i] - pb[i]) > channel ||
          Math.abs(pa[i + 1] - pb[i + 1]) > channel ||
          Math.abs(pa[i + 2] - pb[i + 2]) > channel
        )
          ++differing;
      }
      return differing / (pa.length / 4);
    },
    [a.toString("base64"), b.toString("base64"), channel],
  );
}

// The native program's picture after a script (software renderer, headless).
function nativePicture(edition, script) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pogglewood-ref-"));
  try {
    const file = path.join(dir, "shot.png");
    fs.writeFileSync(path.join(dir, "script.txt"), script.replace("SHOT", file));
    execFileSync(
      path.join(nativeDir, nativePrograms[edition]),
      ["--headless", "--renderer", "software", "--seed", "1", "--user-dir", path.join(dir, "user"), "--script",
        path.join(dir, "script.txt")],
      { stdio: "ignore", timeout: 120000 },
    );
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

test("the served engine is the packed fixture script and has the configured digest", () => {
  assert.equal(zlib.inflateSync(servedEngine).toString(), fs.readFileSync(path.join(here, "fixtures/engine.js"), "utf8"));
  const settings = JSON.parse(fs.readFileSync(path.join(root, "assets/data/settings.json"), "utf8"));
  assert.equal(crypto.createHash("sha256").update(servedEngine).digest("hex"), settings.telvasso.engine_sha256);
});

describe("the web pages", () => {
  for (const edition of ["full", "kids"]) {
    test(`the ${edition} edition reaches the main menu without a console error and looks as natively`, async (t) => {
      const game = await openGame(edition);
      try {
        await game.waitForLog(MAIN_MENU);
        await game.page.waitForTimeout(3000);  // the menu's entrance is over
        const shot = await game.screenshot();
        assert.deepEqual(game.errors, []);
        // The platform layer sees a browser plug-in on no mobile system, with the page's heap as its memory.
        for (const line of ["isNool false", "isBrowser true", "isIOs false", "isAndroid false"])
          assert.ok(game.log.includes(`system ${line}`), `no "system ${line}" in the start-up banner`);
        const total = Number(game.log.find((l) => /^system totalMemory \d/.test(l))?.split(" ")[2]);
        const free = Number(game.log.find((l) => /^system freeMemory \d/.test(l))?.split(" ")[2]);
        assert.ok(total >= 65536 && free > 0 && free < total, `memory ${free} of ${total} KB free`);
        // The more-games list is asked for once a run.
        const lists = game.outsideRequests.filter((u) => /\/api\/xml\/mobile\/games\.xml/.test(u));
        assert.equal(lists.length, 1, JSON.stringify(game.outsideRequests));
        const reference = nativePicture(edition, "wait 240\nscreenshot SHOT\nquit\n");
        const share = await differingShare(game.page, shot, reference);
        t.diagnostic(`menu pixels differing from the native picture: ${(share * 100).toFixed(2)} %`);
        assert.ok(share < 0.03, `${(share * 100).toFixed(1)} % of the menu's pixels differ from the native picture`);
      } finally {
        await game.close();
      }
    });
  }

  test("a level is won through the page's pointer and its result survives a reload", async (t) => {
    const ctx = await browser.newContext({ viewport: { width: 1364, height: 768 }, deviceScaleFactor: 1 });
    try {
      const game = await openGame("full", { context: ctx });
      await game.waitForLog(MAIN_MENU);
      await game.page.waitForTimeout(2000);
      await game.click(PLAY);
      await game.waitForLog(/iniForm,select_level/);
      await game.page.waitForTimeout(2000);
      const freshSelection = await game.screenshot();
      await game.click(LEVEL_ONE);
      await game.waitForLog(/iniForm,level\b/);
      await game.page.waitForTimeout(2000);
      const levelShot = await game.screenshot();
      await game.click(LEVEL_ONE_PLANK);
      await game.waitForLog(/iniForm,complete/, 30000);
      assert.deepEqual(game.errors, []);

      const reference = nativePicture(
        "full",
        `wait 240\ntap ${PLAY.join(" ")}\nwait 90\ntap ${LEVEL_ONE.join(" ")}\nwait 90\nscreenshot SHOT\nquit\n`,
      );
      const share = await differingShare(game.page, levelShot, reference);
      t.diagnostic(`level pixels differing from the native picture: ${(share * 100).toFixed(2)} %`);
      assert.ok(share < 0.03, `${(share * 100).toFixed(1)} % of the level's pixels differ from the native picture`);

      // The same page again: the progress was saved in the page's storage.
      game.log.length = 0;
      await game.page.reload();
      await game.waitForLog(MAIN_MENU);
      await game.page.waitForTimeout(2000);
      await game.click(PLAY);
      await game.waitForLog(/iniForm,select_level/);
      await game.page.waitForTimeout(2000);
      const laterSelection = await game.screenshot();
      const changed = await differingShare(game.page, freshSelection, laterSelection);
      t.diagnostic(`level selection pixels changed by the won level: ${(changed * 100).toFixed(2)} %`);
      assert.ok(changed > 0.001, "the level selection after the reload shows no won level");
      assert.deepEqual(game.errors, []);
    } finally {
      await ctx.close();
    }
  });

  test("after the window is resized, the game is fitted again and clicks land where it is drawn", async () => {
    const game = await openGame("full");
    try {
      await game.waitForLog(MAIN_MENU);
      await game.page.waitForTimeout(2000);
      await game.page.setViewportSize({ width: 1024, height: 768 });
      await game.page.waitForTimeout(1000);
      await game.click(PLAY);  // the full edition keeps showing the whole game, now with bands
      await game.waitForLog(/iniForm,select_level/, 10000);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });

  const portalCases = [
    { engine: "served", ran: true },
    { engine: "tampered", ran: false },
    { engine: "missing", ran: false },
  ];
  for (const { engine, ran } of portalCases) {
    test(`the portal start with the engine ${engine} reaches the main menu`, async () => {
      const game = await openGame("full", { engine });
      try {
        await game.waitForLog(MAIN_MENU);
        const actions = await game.page.evaluate(() => window.servedEngineActions || null);
        if (ran) {
          assert.ok(actions?.includes("action_ini"), `the served engine got ${JSON.stringify(actions)}`);
          // The game information tells the engine where and on what the game runs.
          const info = await game.page.evaluate(() => window.servedEngineGameInfo);
          assert.equal(info.game_name, "pogglewood");
          assert.equal(info.url, `${server.origin}/${pages.full}`);
          assert.match(info.capabilities, /^playerType=PlugIn&os=Linux&version=LNX%20\d+%2C\d+%2C\d+%2C0&/);
        } else {
          assert.equal(actions, null);
        }
        if (engine !== "missing") assert.equal(game.engineRequests.length, 1);
        assert.deepEqual(game.errors, []);
      } finally {
        await game.close();
      }
    });
  }

  test("a page without WebGL shows the error picture, whose button leads to the game's portal page", async () => {
    const game = await openGame("full", { webgl: false });
    try {
      await game.waitForLog(/ERROR EMBED CODE/);
      await game.page.waitForTimeout(1000);
      await game.click(ERROR_BUTTON);
      await game.page.waitForTimeout(500);
      const opened = await game.page.evaluate(() => window.openedUrls);
      assert.equal(opened.length, 1, `opened ${JSON.stringify(opened)}`);
      // No engine confirms the navigation: the portal's home page with the game's campaign.
      assert.match(opened[0], /^https:\/\/quorvane\.example\/\?utm_campaign=pogglewood&/);
      assert.ok(!game.log.some((l) => MAIN_MENU.test(l)));
    } finally {
      await game.close();
    }
  });

  test("a second page of an edition does not start until the first is closed, while the other edition starts", async () => {
    const ctx = await browser.newContext({ viewport: { width: 1364, height: 768 }, deviceScaleFactor: 1 });
    try {
      const first = await openGame("full", { context: ctx });
      await first.waitForLog(MAIN_MENU);
      const second = await openGame("full", { context: ctx });
      await second.waitForLog(/^Another instance is using the user folder \/save\/pogglewood; exiting$/);
      // The other edition starts beside them; by its main menu the second page would long have begun.
      const kids = await openGame("kids", { context: ctx });
      await kids.waitForLog(MAIN_MENU);
      assert.ok(!kids.log.some((l) => /Another instance|not locked/.test(l)), kids.log.join("\n"));
      // No start-up banner, so main never ran, and the player reads why instead of a blank canvas.
      assert.ok(!second.log.some((l) => /^system /.test(l) || MAIN_MENU.test(l)), second.log.join("\n"));
      assert.ok(await second.page.locator("canvas").isHidden());
      assert.match(await second.page.locator("body").innerText(), /already open in another tab or window/);
      for (const game of [first, second, kids]) assert.deepEqual(game.errors, []);

      await first.page.close();
      second.log.length = 0;
      await second.page.reload();
      await second.waitForLog(MAIN_MENU);
      assert.ok(await second.page.locator("canvas").isVisible());
      assert.ok(!second.log.some((l) => /Another instance|not locked/.test(l)), second.log.join("\n"));
      assert.deepEqual(second.errors, []);
    } finally {
      await ctx.close();
    }
  });

  test("a page without the Web Locks API starts with its user folder unlocked", async () => {
    const game = await openGame("full", { webLocks: false });
    try {
      await game.waitForLog(MAIN_MENU);
      assert.ok(game.log.includes("User folder not locked: the browser has no Web Locks API"), game.log.join("\n"));
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});
