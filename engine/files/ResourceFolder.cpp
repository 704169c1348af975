#include "engine/files/ResourceFolder.h"

namespace {
ResourceFolderQuery g_query = nullptr;
}

void setResourceFolderQuery(ResourceFolderQuery query) { g_query = query; }

ResourceFolderQuery getResourceFolderQuery() { return g_query; }

char* queryResourceFolder() { return g_query ? g_query() : nullptr; }
