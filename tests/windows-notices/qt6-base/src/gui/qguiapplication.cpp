// QGuiApplication
