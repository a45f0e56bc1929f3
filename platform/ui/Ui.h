#pragma once

// Everything a window class needs of the user-interface layer.
#include "platform/ui/Application.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/IniFile.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"
