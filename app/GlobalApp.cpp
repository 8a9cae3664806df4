/*
 * Defines the one application-state object, a QObject without a parent.
 */
#include "app/GlobalApp.h"

GlobalApp gApp;

GlobalApp::GlobalApp() : QObject(nullptr) {}
