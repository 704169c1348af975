// The social screens' and the review prompt's tests run under the menu tests'
// application, with the social-network manager a test names.
#include "tests/side/social/SocialTestEnvironment.h"

IApplication* createAppilcation() { return new socialtest::SocialTestApplication(); }
