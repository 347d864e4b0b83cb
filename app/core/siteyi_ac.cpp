/*
 * Turns a text value into a web address and hands it to the system browser. The text's first
 * letters choose between two checks, one for whole addresses and one for panel paths, and a value
 * that fails its check is logged instead of opened.
 */
#include "app/core/siteyi_ac.h"

#include <QDebug>
#include <QDesktopServices>

#ifndef TARVIX_PANEL_URL
#error "TARVIX_PANEL_URL is set by app/core/CMakeLists.txt"
#endif

namespace tarvix {

namespace {

std::optional<QUrl> tamAdres(const QString &deger) {
    const QUrl adres(deger, QUrl::TolerantMode);
    // "https://panel.ornek.com@baska.host" shows one host and opens another.
    if (!adres.isValid() || adres.host().isEmpty() || !adres.userInfo().isEmpty())
        return std::nullopt;
    const QString sema = adres.scheme();
    if (sema != u"http" && sema != u"https")
        return std::nullopt;
    return adres;
}

std::optional<QUrl> panelYolu(const QString &yol, const QUrl &panel) {
    if (yol.isEmpty())
        return panel;
    if (!yol.startsWith(QLatin1Char('/')))
        return std::nullopt;
    // Joined as plain text, so the result is parsed again and compared with the base: "/x" passes
    // only if scheme, host and port are unchanged.
    const QUrl adres(panel.toString(QUrl::FullyEncoded) + yol, QUrl::TolerantMode);
    if (!adres.isValid() || adres.scheme() != panel.scheme() || adres.host() != panel.host() ||
        adres.port() != panel.port() || !adres.userInfo().isEmpty())
        return std::nullopt;
    return adres;
}

} // namespace

QUrl webPanelAdresi() {
    return QUrl(QStringLiteral(TARVIX_PANEL_URL));
}

std::optional<QUrl> siteAdresi(const QString &deger, const QUrl &panel) {
    if (deger.startsWith(QLatin1String("http")))
        return tamAdres(deger);
    return panelYolu(deger, panel);
}

void siteyiAc(const QString &deger) {
    const std::optional<QUrl> adres = siteAdresi(deger);
    if (!adres) {
        QString gosterilen = deger.left(160);
        if (gosterilen.size() < deger.size())
            gosterilen += QStringLiteral("…");
        qWarning().noquote() << "[site] açılmadı, geçersiz adres:" << gosterilen;
        return;
    }
    QDesktopServices::openUrl(*adres);
}

} // namespace tarvix
