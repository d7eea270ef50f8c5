// The page's lock on the user folder (userfiles.js's userFolder, linked before this file), as the desktop's
// FolderLock: an exclusive Web Lock named after the folder, held for the page's life, so that two pages of one
// program never write over each other's saves. main waits for it (a run dependency); a page that finds it held
// by another page does not start and says why in place of the canvas. Another program has a folder, and so a
// lock, of its own. Without the Web Locks API (an insecure origin, an old browser) the page starts unlocked.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var locks = typeof navigator !== 'undefined' && navigator.locks;
  if (!locks || typeof locks.request !== 'function') {
    console.warn('User folder not locked: the browser has no Web Locks API');
    return;
  }
  addRunDependency('user-folder-lock');
  var settled = false;
  function start() {
    if (settled) return;
    settled = true;
    removeRunDependency('user-folder-lock');
  }

  function refuse() {
    settled = true;
    console.log('Another instance is using the user folder ' + userFolder + '; exiting');
    var canvas = Module['canvas'];
    if (canvas) canvas.style.display = 'none';
    var note = document.createElement('p');
    note.id = 'folder-in-use';
    note.style.cssText = 'margin: 0; padding: 40vh 2em 0; text-align: center; color: #ccc; ' +
      'font: 18px/1.5 sans-serif;';
    note.textContent = 'This game is already open in another tab or window. ' +
      'Close it there, then reload this page to play here.';
    document.body.appendChild(note);
  }

  locks.request(userFolder, { ifAvailable: true }, function (lock) {
    if (!lock) {
      refuse();
      return;
    }
    start();
    return new Promise(function () {});  // released when the page goes
  }).catch(function (e) {
    // Refused outright (an opaque origin, a sandboxed frame): start as without the API.
    if (settled) return;
    console.warn('User folder not locked: ' + e);
    start();
  });
});
