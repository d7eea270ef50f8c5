// The player's files in a web page: /save/<program> (the program's script name, which is also the name the
// program gives its user folder) is kept in the browser's IndexedDB, one database per program, so the two
// editions served side by side never write over each other's files. It is read back before main runs (a run
// dependency holds main back) and written out after every save; a save made while one is being written is
// written once that one is done.
var userFolder = (function () {
  var src = (typeof document !== 'undefined' && document.currentScript && document.currentScript.src) || '';
  var name = src.replace(/[?#].*$/, '').replace(/^.*\//, '').replace(/\.js$/, '');
  return '/save/' + (name || 'program');
})();
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  FS.mkdir(userFolder);
  FS.mount(IDBFS, {}, userFolder);
  addRunDependency('user-files');
  FS.syncfs(true, function (err) {
    if (err) console.warn('Saved files could not be read back: ' + err);
    removeRunDependency('user-files');
  });
});

Module['persistUserFiles'] = (function () {
  var busy = false, again = false;
  function write() {
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('Saved files could not be written: ' + err);
      busy = false;
      if (again) {
        again = false;
        write();
      }
    });
  }
  return function () {
    if (busy) again = true;
    else write();
  };
})();
