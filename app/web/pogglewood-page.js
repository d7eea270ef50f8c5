// The page side of the program's bridge: portal engines that run as the
// page's script. The program hands over a script that passed its digest
// check; it runs only through a script element whose integrity is that
// script's SHA-256, so the page runs those bytes and nothing else. An engine
// script defines itself with pogglewoodDefineEngine(function (send) {...}),
// returning an object with action(name, args); send(type, data) raises one of
// its events in the program. The program's callbacks pogglewoodEngineLoaded
// and pogglewoodEngineEvent are installed by the program itself.
(function () {
  "use strict";
  var engines = {};
  var defined = null;

  window.pogglewoodDefineEngine = function (factory) {
    defined = factory;
  };

  function report(id, ok) {
    if (typeof window.pogglewoodEngineLoaded === "function") window.pogglewoodEngineLoaded(id, ok);
  }

  function bytesToBase64(bytes) {
    var text = "";
    for (var i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
    return btoa(text);
  }

  // An explicit check where the page can compute digests (secure contexts);
  // the script element checks the integrity again either way.
  function digestMatches(source, integrity) {
    if (!(window.crypto && window.crypto.subtle)) return Promise.resolve(true);
    return window.crypto.subtle.digest("SHA-256", new TextEncoder().encode(source)).then(function (d) {
      return "sha256-" + bytesToBase64(new Uint8Array(d)) === integrity;
    });
  }

  function run(id, source, integrity) {
    var url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
    var script = document.createElement("script");
    script.integrity = integrity;
    script.src = url;
    var done = function (ok) {
      URL.revokeObjectURL(url);
      script.remove();
      report(id, ok);
    };
    script.onerror = function () {
      defined = null;
      done(false);
    };
    script.onload = function () {
      var factory = defined;
      defined = null;
      if (typeof factory !== "function") return done(false);
      try {
        var engine = factory(function (type, data) {
          if (typeof window.pogglewoodEngineEvent === "function") window.pogglewoodEngineEvent(id, type, data);
        });
        if (!engine || typeof engine.action !== "function") return done(false);
        engines[id] = engine;
        done(true);
      } catch (e) {
        done(false);
      }
    };
    document.head.appendChild(script);
  }

  window.pogglewoodLoadEngine = function (id, source, integrity) {
    if (typeof source !== "string" || !/^sha256-[A-Za-z0-9+/]+=*$/.test(String(integrity))) return false;
    digestMatches(source, integrity).then(
      function (ok) {
        if (ok) run(id, source, integrity);
        else report(id, false);
      },
      function () {
        report(id, false);
      }
    );
    return true;
  };

  window.pogglewoodEngineAction = function (id, name, args) {
    var engine = engines[id];
    if (!engine) throw new Error("no portal engine " + id);
    return engine.action(name, args);
  };
})();
