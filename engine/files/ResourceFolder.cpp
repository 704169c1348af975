#include "engine/files/ResourceFolder.h"

#include "engine/host/SKIF.h"

namespace {
ResourceFolderQuery g_query = nullptr;
}

void setResourceFolderQuery(ResourceFolderQuery query) { g_query = query; }

ResourceFolderQuery getResourceFolderQuery() { return g_query; }

// Without an installed hook (tests install their own) the folder is the one
// the host reports now: a heap copy released with free(), or none.
char* queryResourceFolder() { return g_query ? g_query() : SKIF::GetResourcePath(); }
