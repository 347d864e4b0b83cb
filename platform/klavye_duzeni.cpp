/*
 * Finds the active keyboard group on X11 and works out its layout from the server's symbols name.
 * klavyeDuzeni() fetches the group and the name, xkbDuzeni() parses them, and whatever cannot be
 * read ends as bilinmiyor.
 */
#include "platform/klavye_duzeni.h"

#include <QGuiApplication>
#include <QStringList>

#include <X11/XKBlib.h>

namespace tarvix {

KlavyeDuzeni xkbDuzeni(const QString &semboller, int grup) {
    int siradaki = 0;
    for (const QString &parca : semboller.split(u'+', Qt::SkipEmptyParts)) {
        QString ad = parca;
        int grubu = -1;
        if (const qsizetype iki = ad.indexOf(u':'); iki >= 0) {
            bool tamam = false;
            // The suffix counts groups from 1, so "us:2" gives group 1 here.
            grubu = ad.mid(iki + 1).toInt(&tamam) - 1;
            if (!tamam)
                continue;
            ad = ad.left(iki);
        }
        // The model and the option parts name no layout.
        const QString kok = ad.section(u'(', 0, 0);
        // Skipped before groups are counted: otherwise "pc" in "pc+tr+us:2" would take group 0 and
        // push "tr" to group 1.
        if (kok == QLatin1String("pc") || kok == QLatin1String("inet") || kok == QLatin1String("group") ||
            kok == QLatin1String("level3") || kok == QLatin1String("compose") ||
            kok == QLatin1String("ctrl") || kok == QLatin1String("altwin") ||
            kok == QLatin1String("capslock") || kok == QLatin1String("terminate") ||
            kok == QLatin1String("srvr_ctrl") || kok == QLatin1String("keypad") ||
            kok == QLatin1String("kpdl") || kok == QLatin1String("eurosign") || kok == QLatin1String("lv3") ||
            kok == QLatin1String("nbsp"))
            continue;
        if (grubu < 0)
            grubu = siradaki;
        // A part without a suffix takes the group after the last layout's.
        siradaki = grubu + 1;
        if (grubu != grup)
            continue;
        if (kok != QLatin1String("tr"))
            return KlavyeDuzeni::diger;
        // ad still carries the variant that kok dropped, so "tr(f)" lands in turkceDiger.
        return ad == QLatin1String("tr") ? KlavyeDuzeni::turkceQ : KlavyeDuzeni::turkceDiger;
    }
    return KlavyeDuzeni::bilinmiyor;
}

KlavyeDuzeni klavyeDuzeni() {
    // Null without an application or on another platform such as Wayland.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *ekran = x11 ? x11->display() : nullptr;
    if (!ekran)
        return KlavyeDuzeni::bilinmiyor;
    XkbStateRec durum{};
    if (XkbGetState(ekran, XkbUseCoreKbd, &durum) != Success)
        return KlavyeDuzeni::bilinmiyor;
    XkbDescPtr klavye = XkbAllocKeyboard();
    if (!klavye)
        return KlavyeDuzeni::bilinmiyor;
    KlavyeDuzeni sonuc = KlavyeDuzeni::bilinmiyor;
    if (XkbGetNames(ekran, XkbSymbolsNameMask, klavye) == Success && klavye->names &&
        klavye->names->symbols) {
        if (char *ad = XGetAtomName(ekran, klavye->names->symbols)) {
            sonuc = xkbDuzeni(QString::fromLatin1(ad), durum.group);
            // Xlib allocated the name; it is freed once the QString holds a copy.
            XFree(ad);
        }
    }
    // True frees the whole description, including the names fetched into it.
    XkbFreeKeyboard(klavye, 0, True);
    return sonuc;
}

} // namespace tarvix
