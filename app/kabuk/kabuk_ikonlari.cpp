/*
 * Builds each icon as a complete SVG document in a string: a fixed body goes into one shared
 * wrapper that sets the stroke, and the icon functions differ only in body and line width.
 */
#include "app/kabuk/kabuk_ikonlari.h"

namespace tarvix::KabukIkonlari {

namespace {

// Both arguments are joined in as Latin-1 markup without escaping, so they have to be valid SVG
// already.
QString cizim(const char *kalinlik, const char *govde) {
    return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" )"
                          R"(stroke="#000" stroke-linecap="round" stroke-linejoin="round" stroke-width=")") +
           QLatin1String(kalinlik) + QStringLiteral("\">") + QLatin1String(govde) + QStringLiteral("</svg>");
}

} // namespace

QString sagaOk() {
    return cizim("2.5", R"(<polyline points="9,18 15,12 9,6"/>)");
}

QString solaOk() {
    return cizim("2.5", R"(<polyline points="15,18 9,12 15,6"/>)");
}

QString katmanlar() {
    return cizim("2", R"(<path d="M12 2L2 7l10 5 10-5-10-5zM2 17l10 5 10-5M2 12l10 5 10-5"/>)");
}

QString soruIsareti() {
    // The last line has zero length, so its round caps alone paint the dot.
    return cizim("2", R"(<circle cx="12" cy="12" r="10"/><path d="M9.09 9a3 3 0 1 1 5.83 1c0 2-3 3-3 3"/>)"
                      R"(<line x1="12" y1="17" x2="12" y2="17"/>)");
}

QString ucCizgi() {
    return cizim("2.5", R"(<line x1="3" y1="6" x2="21" y2="6"/><line x1="3" y1="12" x2="21" y2="12"/>)"
                        R"(<line x1="3" y1="18" x2="21" y2="18"/>)");
}

} // namespace tarvix::KabukIkonlari
