/*
 * Builds the small labels, badges and pictures of the idefix screens, and keeps downloaded
 * pictures for table cells that are painted rather than made of widgets. A cell gets its picture
 * from parca, which answers at once with what it has and starts a download for a new address. When
 * the picture arrives the table is repainted, and the cell must ask parca again, because a part
 * handed out earlier keeps its grey box.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_parcalar.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/kit/dpx_hucre.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace tarvix {

QLabel *idfUyari(const QString &metin, quint32 renk, QWidget *ust) {
    QLabel *l = dpxPikselEtiketi(metin, 13, QFont::Medium, renk, ust);
    // Without this QLabel guesses the format, and a message that looks like markup would be
    // rendered instead of shown as written.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel{background:%1;border-radius:8px;padding:8px 12px;}")
                         .arg(Tema::stilRengi(Tema::saydam(renk, 0x14))));
    return l;
}

QLabel *idfBaslikYazi(const QString &metin, QWidget *ust) {
    QLabel *l = dpxPikselEtiketi(metin, 14, QFont::DemiBold, Tema::Palet::gri900, ust);
    l->setTextFormat(Qt::PlainText);
    l->setContentsMargins(0, 8, 0, 2);
    return l;
}

DpxPill *idfRozet(const QString &metin, quint32 renk, const QString &ipucu, QWidget *ust) {
    // fromRgba keeps the alpha of the tinted background; QColor's plain QRgb constructor would
    // drop it.
    auto *p = new DpxPill(
        {.metin = metin, .arka = QColor::fromRgba(Tema::saydam(renk, 0x1F)), .yazi = QColor::fromRgba(renk)},
        ust);
    if (!ipucu.isEmpty())
        p->setToolTip(ipucu);
    return p;
}

QWidget *idfGorsel(Kapsayici &oturum, const QString &adres, int boyut, QWidget *ust) {
    return new PzmGorsel(oturum, adres, boyut, 7, ust);
}

IdfGorselOnbellegi::IdfGorselOnbellegi(Kapsayici &oturum, QWidget *tablo)
    : QObject(tablo), oturum_(oturum), tablo_(tablo) {}

DpxParca IdfGorselOnbellegi::parca(const QString &adres, int boyut) {
    if (!resimler_.contains(adres)) {
        // A page of new pictures after many pages: the old ones go rather than pile up.
        if (resimler_.size() > 400)
            resimler_.clear();
        // The null image marks the address as asked for, so repaints don't start further
        // downloads. A refused address or failed download keeps it and stays grey until the map is
        // cleared.
        resimler_.insert(adres, QImage());
        const QUrl url(adres.trimmed());
        QUrl api;
        if (HttpClient *h = oturum_.bul<HttpClient>())
            api = h->tabanUrl();
        if (PzmGorsel::izinli(url, api)) {
            QPointer<IdfGorselOnbellegi> ben(this);
            tokensizIstemciProvider(oturum_).gorselGetir(url, this, [ben, adres, boyut](const QImage &gelen) {
                if (!ben || gelen.isNull())
                    return;
                // Stored at up to three times the cell's size: for 40, an 800 pixel wide picture
                // shrinks to 120 and a 100 wide one is kept. The address alone is the key, so the
                // size first asked for decides.
                ben->resimler_.insert(adres, gelen.width() > boyut * 3
                                                 ? gelen.scaledToWidth(boyut * 3, Qt::SmoothTransformation)
                                                 : gelen);
                if (ben->tablo_)
                    ben->tablo_->update();
            });
        }
    }
    const QImage resim = resimler_.value(adres);
    // The painter function holds its own shared copy of the image, so clearing the map cannot pull
    // it away.
    return DpxParca{DpxParca::Ozel{
        .boyut = QSizeF(boyut, boyut), .ciz = [resim](QPainter &p, const QRectF &r) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            QPainterPath yol;
            yol.addRoundedRect(r, 7, 7);
            p.setClipPath(yol);
            if (resim.isNull()) {
                p.fillRect(r, QColor::fromRgba(Tema::Palet::gri100));
            } else {
                // Fills the square and lets the clip cut the rest: 120x60 in a 40x40 cell becomes
                // 80x40, centred, losing 20 on either side.
                const QSizeF hedef = QSizeF(resim.size()).scaled(r.size(), Qt::KeepAspectRatioByExpanding);
                p.drawImage(QRectF(r.center() - QPointF(hedef.width() / 2, hedef.height() / 2), hedef),
                            resim);
            }
            p.restore();
        }}};
}

} // namespace tarvix
