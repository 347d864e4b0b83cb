#include "app/ekranlar/paketleme/pk_parcalar.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/kargo/etiket/etiket_yazdir_penceresi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>

namespace tarvix {

namespace {

struct RozetOlcusu {
    int yatay, dikey, kose, ikon;
    qreal yazi;
    int ara;
};

RozetOlcusu olcu(bool kompakt) {
    return kompakt ? RozetOlcusu{7, 2, 6, 9, 10.5, 4} : RozetOlcusu{14, 9, 10, 14, 15, 8};
}

constexpr Ikon kKamyon{0xF0D1};

} // namespace

QString pkTarihKisa(const QString &metin) {
    static const QRegularExpression kalip(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2}))?"));
    const QRegularExpressionMatch m = kalip.match(metin);
    if (!m.hasMatch())
        return metin;
    QString s = m.captured(3) + QLatin1Char('.') + m.captured(2) + QLatin1Char('.') + m.captured(1);
    if (m.hasCaptured(4))
        s += QLatin1Char(' ') + m.captured(4) + QLatin1Char(':') + m.captured(5);
    return s;
}

PkKargoRozeti::PkKargoRozeti(QString firma, bool kompakt, bool acik, QWidget *ust)
    : QWidget(ust), firma_(std::move(firma)), kompakt_(kompakt), acik_(acik) {
    setToolTip(firma_);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize PkKargoRozeti::sizeHint() const {
    const RozetOlcusu o = olcu(kompakt_);
    const QFontMetrics fm(dpxYazi(o.yazi, QFont::Bold));
    return {o.yatay * 2 + o.ikon + o.ara + fm.horizontalAdvance(firma_) + 1,
            o.dikey * 2 + std::max(fm.height(), o.ikon)};
}

QSize PkKargoRozeti::minimumSizeHint() const {
    const RozetOlcusu o = olcu(kompakt_);
    return {o.yatay * 2 + o.ikon + o.ara + 24, sizeHint().height()};
}

void PkKargoRozeti::paintEvent(QPaintEvent *) {
    const RozetOlcusu o = olcu(kompakt_);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor zemin = QColor::fromRgba(acik_ ? Tema::Palet::beyaz : Tema::Palet::gri900);
    const QColor yazi = QColor::fromRgba(acik_ ? Tema::Palet::gri900 : Tema::Palet::beyaz);
    p.setPen(Qt::NoPen);
    p.setBrush(zemin);
    p.drawRoundedRect(QRectF(rect()), o.kose, o.kose);
    const QRectF ikonAlani(o.yatay, (height() - o.ikon) / 2.0, o.ikon, o.ikon);
    ikonCiz(p, ikonAlani, kKamyon, o.ikon, yazi);
    const QFont f = dpxYazi(o.yazi, QFont::Bold);
    p.setFont(f);
    p.setPen(yazi);
    const QRectF metinAlani(ikonAlani.right() + o.ara, 0, width() - ikonAlani.right() - o.ara - o.yatay,
                            height());
    p.drawText(metinAlani, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(f).elidedText(firma_, Qt::ElideRight, int(metinAlani.width())));
}

PkKucukGorsel::PkKucukGorsel(const QString &adres, int boyut, TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust), boyut_(boyut) {
    setFixedSize(boyut, boyut);
    const QUrl url(adres.trimmed());
    if (!gorseller || adres.trimmed().isEmpty() || !url.isValid())
        return;
    yukle(this, gorseller, url, int(std::lround(2.0 * boyut)));
}

QCoro::Task<> PkKucukGorsel::yukle(QPointer<PkKucukGorsel> ben, TokensizIstemci *gorseller, QUrl adres,
                                   int kenar) {
    TokensizIstek istek{.adres = adres,
                        .kabul = QByteArrayLiteral("image/*"),
                        .toplam = std::chrono::seconds(20),
                        .enFazlaBayt = TokensizIstemci::kGorselSiniri,
                        .ayniKaynak = false};
    const std::optional<TokensizYanit> yanit = co_await gorseller->getir(istek);
    if (!ben || !yanit)
        co_return;
    QBuffer tampon;
    tampon.setData(yanit->govde);
    QImageReader okuyucu(&tampon);
    const QSize asil = okuyucu.size();
    // Decoded only as large as the square needs at twice its size, never at the picture's own.
    if (asil.isValid() && asil.width() > 0 && asil.height() > 0)
        okuyucu.setScaledSize(asil.scaled(kenar, kenar, Qt::KeepAspectRatioByExpanding).boundedTo(asil));
    const QImage resim = okuyucu.read();
    if (resim.isNull())
        co_return;
    ben->resim_ = resim;
    ben->update();
}

void PkKucukGorsel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(rect()), kose(), kose());
    if (resim_.isNull()) {
        p.fillPath(yol, QColor::fromRgba(Tema::Palet::gri100));
        ikonCiz(p, QRectF(rect()), Ikon{0xF03E}, 0.36 * boyut_, QColor::fromRgba(Tema::Palet::gri300));
        return;
    }
    p.setClipPath(yol);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize boy = resim_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    p.drawImage(QRect(QPoint((width() - boy.width()) / 2, (height() - boy.height()) / 2), boy), resim_);
}

QString pkEtiketKanali(const QString &pazaryeri) {
    const QString k = pazaryeri.trimmed().toLower();
    return k == QLatin1String("ptt") ? QStringLiteral("pttavm") : k;
}

bool pkKanalliEtiket(const QString &kanal) {
    static const QStringList kanallar{QStringLiteral("trendyol"),  QStringLiteral("hepsiburada"),
                                      QStringLiteral("n11"),       QStringLiteral("pttavm"),
                                      QStringLiteral("trendruum"), QStringLiteral("pazarama")};
    return kanallar.contains(kanal);
}

PkEtiketDugmesi::PkEtiketDugmesi(Kapsayici &oturum, QString pazaryeri, QString siparisNo, QWidget *ust)
    : QWidget(ust), oturum_(oturum), pazaryeri_(std::move(pazaryeri)), siparisNo_(siparisNo.trimmed()) {
    auto *d = dpxYatayDuzen(this);
    if (siparisNo_.isEmpty()) {
        // Neither shown nor keeping its room in the row.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        setFixedSize(0, 0);
        hide();
        return;
    }
    auto *b = new DpxDugme({.simge = Ikon{0xF02F},
                            .eylem = [this] { yazdir(); },
                            .ipucu = QStringLiteral("Kargo etiketi yazdır"),
                            .ic = {7, 5, 7, 5}},
                           this);
    b->setObjectName(QStringLiteral("etiketYazdir"));
    d->addWidget(b);
}

void PkEtiketDugmesi::yazdir() {
    const QString kanal = pkEtiketKanali(pazaryeri_);
    if (pkKanalliEtiket(kanal))
        etiketYazdirPenceresi(this, oturum_, kanal, {siparisNo_});
    else
        barkodlaYazdirPenceresi(this, oturum_, {siparisNo_});
}

} // namespace tarvix
