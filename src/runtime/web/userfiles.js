// The player's files in a web page: /save is kept in the browser's IndexedDB. It is read back before main runs
// (a run dependency holds main back) and written out after every save; a save made while one is being written
// is written once that one is done.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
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
