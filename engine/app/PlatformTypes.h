#pragma once

// Services that a platform may offer through the class factory and the
// application manager. This platform offers none of them: they exist here
// only as the pointer types that the factory hands out (always none) and that
// the application manager's registration calls accept.
class ITextField;
class ITextView;
class IActivityIndicator;
class IAccele;
class IView;
class IGraphicsBitmap;
class ITwitterManager;
class IGameCenterNetworkManager;
class INimbaraManager;
