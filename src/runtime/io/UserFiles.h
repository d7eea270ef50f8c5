#pragma once
// Makes the user folder's files last: nothing to do on a desktop; in a web page the folder lives in memory
// and is written out to the browser's storage. LocalStore calls it after every save.
namespace rt {

void persistUserFiles();

}  // namespace rt
