#pragma once

// Resource files live in a folder that only the host knows, and it may move
// between opens; the file system asks for it anew through this hook before
// every resource open. The answer is a heap C text released with free(), or
// null, which counts as the empty path.
using ResourceFolderQuery = char* (*)();

void setResourceFolderQuery(ResourceFolderQuery query);
ResourceFolderQuery getResourceFolderQuery();

// The folder as the hook reports it now; without a hook of its own the file
// system asks the host (SKIF::GetResourcePath). Null when there is no answer.
char* queryResourceFolder();
