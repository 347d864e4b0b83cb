/*
 * Builds and paints one product's price card, with a small box in it for each channel's outcome.
 * The constructor creates the widgets once with empty texts; yenile then fills them from a
 * TfUrunKartiGirdisi, which it keeps in g_, and can be called again for each new state. What the
 * user does leaves through the callbacks in is_, and the prices, warnings and button state change
 * only when yenile runs with the new input. The channel boxes are thrown away and rebuilt on each
 * refresh, while a resize only moves existing widgets. The picture arrives on its own path,
 * through gorselAyarla.
 */
#include "app/ekranlar/eticaret/toplu_fiyat_karti.h"

#include "app/core/gomulu_png.h"
#include "app/core/tema.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/pazaryeri_logosu.h"
#include "app/tarvix_shared/core/utils/format.h"
#include "app/ekranlar/eticaret/tf_denetleyici.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// A palette colour as a style sheet writes it.
QString renkAdi(QRgb c) {
    // name() writes the colour as #rrggbb and drops the alpha, so a translucent palette colour
    // would come out opaque here.
    return QColor::fromRgba(c).name();
}

// One decimal with a comma: 12.34 becomes 12,3. QString::number writes a point whatever the
// locale, so the replacement is enough.
QString yuzde(double d) {
    return QString::number(d, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}
QString tlsiz(double d) {
    return formatMoney(d, 2);
}
QLabel *yazi(const QString &m, int px, int agirlik, QRgb renk) {
    return ssEtiket(m, px, agirlik, renk);
}

// A channel's logo, or an empty 16 × 16 space until its picture exists.
QLabel *logo(const QString &kod) {
    // The fixed size is set before the picture is looked up, so channel names start at the same
    // place with or without a logo.
    auto *l = new QLabel;
    l->setFixedSize(16, 16);
    const QString yol = pazaryeriLogoYolu(kod);
    const QPixmap p = yol.endsWith(u".png") ? QPixmap::fromImage(gomuluPng(yol)) : QPixmap(yol);
    if (!p.isNull())
        l->setPixmap(p.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return l;
}

} // namespace

// A box never changes after construction: the card deletes it and builds another when the data
// changes. In o, hucre.fiyat is the price the channel has now and fiyat is the one to show;
// gecerli tells that a valid draft stands behind it, and maliyetli that the product has a cost.
TfPazaryeriKutusu::TfPazaryeriKutusu(const PazaryeriOnizleme &o, bool maliyetli, bool gecerli, bool karGizli,
                                     QWidget *ust)
    : QFrame(ust) {
    setObjectName(QStringLiteral("tfKutu_") + o.sutun.kod);
    QRgb yazi_ = gri400;
    serit_ = QColor::fromRgba(gri300);
    zemin_ = QColor::fromRgba(beyaz);
    cerceve_ = QColor::fromRgba(gri200);
    // A loss is tested before dusuk(), so a negative profit is red whatever dusuk() answers. With
    // no profit figure the grey defaults above stay.
    if (o.kar && o.kar->kar < 0) {
        serit_ = QColor::fromRgba(kirmizi600);
        zemin_ = QColor::fromRgba(kirmizi50);
        cerceve_ = QColor::fromRgba(kirmizi300);
        yazi_ = kirmizi700;
    } else if (o.kar && o.kar->dusuk()) {
        serit_ = QColor::fromRgba(amber500);
        yazi_ = amber700;
    } else if (o.kar) {
        serit_ = QColor::fromRgba(yesil600);
        yazi_ = yesil700;
    }
    // The left margin of 12 keeps the texts clear of the 4 px strip that paintEvent draws along
    // that edge.
    auto *d = dpxDikeyDuzen(this, 3, {12, 8, 8, 8});
    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(5);
    if (o.sutun.web)
        baslik->addWidget(yazi(QStringLiteral("🌐"), 12, QFont::Normal, mavi600));
    else
        baslik->addWidget(logo(o.sutun.kod));
    baslik->addWidget(yazi(o.sutun.label, 12, QFont::Bold, gri900), 1);
    d->addLayout(baslik);
    QString fiyat;
    // The old price is struck out beside the new one only for a valid draft that differs by at
    // least half a kuruş. 100.00 against 99.99 shows both; 100.00 against 100.004 shows one, since
    // both would read the same at two decimals.
    if (gecerli && o.hucre.fiyat && o.fiyat && std::abs(*o.hucre.fiyat - *o.fiyat) >= 0.005)
        fiyat = QStringLiteral("<s>%1</s>&nbsp;&nbsp;").arg(tl(*o.hucre.fiyat).toHtmlEscaped());
    fiyat += o.fiyat ? QStringLiteral("<b>%1</b>").arg(tl(*o.fiyat).toHtmlEscaped())
                     : QStringLiteral("<span style='color:%1'>fiyat yok</span>").arg(renkAdi(gri300));
    auto *f = yazi(QString(), 13, QFont::Normal, gri900);
    // Our own markup around amounts we wrote; no server text in it.
    f->setTextFormat(Qt::RichText);
    f->setText(fiyat);
    d->addWidget(f);
    // The order decides which reason wins: hidden profit comes first, so a user without that view
    // is not told whether a cost exists. A loss passes its amount negated, because the text
    // already carries the minus: −12.50 is written as Zarar − followed by 12.50.
    QString k;
    if (karGizli)
        k = QStringLiteral("kâr gizli");
    else if (!maliyetli)
        k = QStringLiteral("maliyet yok");
    else if (!o.kar)
        k = QStringLiteral("—");
    else if (o.kar->kar >= 0)
        k = QStringLiteral("+") + tl(o.kar->kar) + QStringLiteral(" · %") + yuzde(o.kar->marj);
    else
        k = QStringLiteral("Zarar −") + tl(-o.kar->kar);
    kar_ = yazi(k, 12, QFont::DemiBold, yazi_);
    d->addWidget(kar_);
    // A price still waiting, or one that failed, takes the place of the customer price; the two
    // lines are never shown together.
    if (o.hucre.bekleyen)
        d->addWidget(o.hucre.bekleyen->hatali()
                         ? yazi(QStringLiteral("⚠ gönderilemedi"), 11, QFont::DemiBold, kirmizi600)
                         : yazi(QStringLiteral("⏳ sırada ") + tl(o.hucre.bekleyen->newPrice), 11,
                                QFont::DemiBold, amber700));
    else if (const auto m = o.musteriOder())
        d->addWidget(
            yazi(QStringLiteral("müşteri ") + tl(*m) + QStringLiteral(" öder"), 11, QFont::DemiBold, mor600));
    auto *cizgi = new QFrame;
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background:%1;").arg(renkAdi(Tema::kartKenari)));
    d->addWidget(cizgi);
    d->addWidget(yazi(QStringLiteral("komisyon %") + yuzde(o.hucre.komisyon) + QStringLiteral(" · kargo ") +
                          tl(o.hucre.kargo),
                      10, QFont::Normal, gri500));
    QString ipucu = QStringLiteral("Komisyon %") + QString::number(o.hucre.komisyon, 'f', 1) +
                    QStringLiteral(" · Kargo ") + tl(o.hucre.kargo);
    if (o.hucre.ornek >= 1)
        ipucu += QStringLiteral(" (%1 satıştan)").arg(o.hucre.ornek);
    // The loss limit follows from the cost, so it is left out when profit is hidden.
    if (o.hucre.minFiyat && !karGizli)
        ipucu += QStringLiteral("\nZarar sınırı ") + tl(*o.hucre.minFiyat);
    if (!o.hucre.kategori.isEmpty())
        ipucu += QStringLiteral("\nKategori: ") + o.hucre.kategori;
    // Escaping comes first and the line breaks are turned into tags after it; the other way round
    // the tags would be escaped too and appear as text. A category name with an ampersand or angle
    // bracket is shown as written.
    setToolTip(ipucu.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

QString TfPazaryeriKutusu::karMetni() const {
    return kar_->text();
}

void TfPazaryeriKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset centres the 1 px pen inside the widget; on the bare rectangle half of
    // the line would be clipped.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(cerceve_, 1));
    p.setBrush(zemin_);
    p.drawRoundedRect(r, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(serit_);
    p.drawRoundedRect(QRectF(r.left(), r.top(), 4, r.height()), 2, 2);
}

// The two-line arrangement's least width: the new price (210) and the send block (150) side by
// side, with the margins and gaps.
constexpr int kIkiSatirEnAz = 420;

// A column takes 150 px plus an 8 px gap, and the last needs no gap, hence the + 8: 307 px gives 1
// column, 308 px gives 2 and 860 px gives 868 / 158 = 5. The lower bound keeps kutulariDiz from
// dividing by zero, and the upper one matches the 7 columns whose stretch it resets.
int TfUrunKarti::sutunSayisi(int genislik) {
    return std::clamp((genislik + 8) / 158, 1, 7);
}

// Any callback in isleyiciler may be left empty; each is tested before its call. An empty web
// callback also hides the site switch, which yenile decides.
TfUrunKarti::TfUrunKarti(TfUrunKartiIsleyicileri isleyiciler, QWidget *ust)
    : QFrame(ust), is_(std::move(isleyiciler)) {
    setObjectName(QStringLiteral("tfUrunKarti"));
    kenarAnimasyonu_ = new QVariantAnimation(this);
    kenarAnimasyonu_->setDuration(kKenarSuresiMs);
    // kenar_ runs from 0 (grey) to 1 (blue), and paintEvent mixes the border's colour and
    // thickness from it.
    connect(kenarAnimasyonu_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        kenar_ = v.toReal();
        update();
    });
    auto *d = dpxDikeyDuzen(this, 8, {14, 12, 14, 12});
    // The main row: the four blocks side by side from 860 px on, the identity above the other
    // three when narrower (satir2_ empty in the wide form).
    satir1_ = new QHBoxLayout;
    satir1_->setSpacing(14);
    satir2_ = new QHBoxLayout;
    satir2_->setSpacing(14);
    // The four blocks are made without a parent; they get the card as theirs, and with it their
    // owner, when satiriDiz puts them into the rows.
    kimlikBlok_ = new QWidget;
    auto *kimlik = dpxYatayDuzen(kimlikBlok_);
    gorsel_ = new QLabel(QStringLiteral("🖼"));
    gorsel_->setObjectName(QStringLiteral("tfGorsel"));
    gorsel_->setFixedSize(46, 46);
    gorsel_->setAlignment(Qt::AlignCenter);
    gorsel_->setStyleSheet(QStringLiteral("background:%1;border-radius:8px;color:%2;")
                               .arg(renkAdi(gri100))
                               .arg(renkAdi(gri400)));
    kimlik->addWidget(gorsel_, 0, Qt::AlignTop);
    auto *kd = new QVBoxLayout;
    kd->setSpacing(2);
    ad_ = yazi(QString(), 13, QFont::Bold, gri900);
    ad_->setWordWrap(true);
    alt_ = yazi(QString(), 11, QFont::Normal, gri500);
    alt_->setTextFormat(Qt::RichText);
    kd->addWidget(ad_);
    kd->addWidget(alt_);
    kd->addStretch(1);
    kimlik->addLayout(kd, 1);

    mevcutBlok_ = new QWidget;
    auto *md = dpxDikeyDuzen(mevcutBlok_, 2);
    md->addWidget(yazi(QStringLiteral("ŞU ANKİ FİYAT"), 10, QFont::Bold, gri500));
    mevcut_ = yazi(QString(), 14, QFont::Bold, gri900);
    mevcutAlt_ = yazi(QString(), 11, QFont::Normal, gri500);
    md->addWidget(mevcut_);
    md->addWidget(mevcutAlt_);
    md->addStretch(1);

    yeniBlok_ = new QWidget;
    auto *yd = dpxDikeyDuzen(yeniBlok_, 3);
    yd->addWidget(yazi(QStringLiteral("YENİ ORTAK FİYAT"), 10, QFont::Bold, gri500));
    fiyat_ = new DpxGirdi({.ipucu = QStringLiteral("Fiyat yaz"),
                           .sayisal = true,
                           .onEk = yazi(QStringLiteral("₺"), 13, QFont::DemiBold, gri500),
                           .degisti =
                               [this](const QString &m) {
                                   // The typed text is only passed on. The boxes and the button
                                   // follow when yenile is called with it as the draft.
                                   if (is_.yazildi)
                                       is_.yazildi(m);
                               },
                           .enter =
                               [this] {
                                   // Enter obeys the button's state, so it does nothing without a
                                   // valid draft or while a send is running. gonder_ is created
                                   // further down, which is fine because this runs only on a key
                                   // press.
                                   if (gonder_->isEnabled() && is_.gonder)
                                       is_.gonder();
                               },
                           .eksiGecer = true});
    fiyat_->setObjectName(QStringLiteral("tfFiyat"));
    yd->addWidget(fiyat_);
    // The suggestion is worked out again at the click from g_, the same product, channels and site
    // choice yenile used for the link's text, so the price handed over matches the one shown.
    oneri_ = new DpxBaglanti(QString(), [this] {
        if (is_.oneriAlindi && g_.sutunlar.size() >= 0)
            if (const auto o = ortakEnAzFiyat(g_.urun, g_.sutunlar, g_.webDahil))
                is_.oneriAlindi(tlsiz(*o));
    });
    oneri_->setObjectName(QStringLiteral("tfOneri"));
    yd->addWidget(oneri_);
    yd->addStretch(1);

    gonderBlok_ = new QWidget;
    gonderBlok_->setFixedWidth(150);
    // The top margin moves the button down past the height of the captions in the neighbouring
    // blocks, towards the level of the price field.
    auto *gd = dpxDikeyDuzen(gonderBlok_, 4, {0, 14, 0, 0});
    gonder_ = new DpxDugme({.etiket = QStringLiteral("Tümüne gönder"), .birincil = true, .eylem = [this] {
                                if (is_.gonder)
                                    is_.gonder();
                            }});
    gonder_->setObjectName(QStringLiteral("tfGonder"));
    kayip_ = yazi(QString(), 11, QFont::Normal, gri500);
    gd->addWidget(gonder_);
    gd->addWidget(kayip_);
    gd->addStretch(1);
    d->addLayout(satir1_);
    d->addLayout(satir2_);
    // The first arrangement. The rows are still empty, so satiriDiz does its work even if genis_
    // already holds true.
    satiriDiz(true);

    webSatiri_ = new QWidget;
    auto *wd = new QHBoxLayout(webSatiri_);
    wd->setContentsMargins(8, 4, 8, 4);
    wd->addWidget(yazi(QStringLiteral("🌐"), 12, QFont::Normal, mavi600));
    web_ = yazi(QString(), 12, QFont::Normal, gri900);
    web_->setTextFormat(Qt::RichText);
    wd->addWidget(web_, 1);
    webYazisi_ = yazi(QStringLiteral("Web sitesinde de güncelle"), 11, QFont::Normal, gri500);
    wd->addWidget(webYazisi_);
    webAnahtar_ = new DpxAnahtar(false, [this](bool b) {
        if (is_.web)
            is_.web(b);
    });
    webAnahtar_->setObjectName(QStringLiteral("tfWeb"));
    wd->addWidget(webAnahtar_);
    webSatiri_->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;").arg(renkAdi(mavi50)));
    d->addWidget(webSatiri_);

    not__ = yazi(QString(), 12, QFont::Normal, amber700);
    not__->setTextFormat(Qt::RichText);
    not__->setWordWrap(true);
    not__->setStyleSheet(
        QStringLiteral("background:%1;border-radius:6px;padding:6px 8px;").arg(renkAdi(amber50)));
    d->addWidget(not__);

    kutuAlani_ = new QWidget;
    kutuDuzeni_ = new QGridLayout(kutuAlani_);
    kutuDuzeni_->setContentsMargins(0, 0, 0, 0);
    kutuDuzeni_->setSpacing(8);
    d->addWidget(kutuAlani_);
    eslesmeYok_ = yazi(QStringLiteral("Pazaryeri eşleşmesi yok"), 12, QFont::Normal, gri500);
    d->addWidget(eslesmeYok_);
}

// Brings the whole card in line with g. Everything derived is computed first from the same input,
// then written to the widgets, so the price line, the warnings and the boxes cannot disagree with
// each other.
void TfUrunKarti::yenile(const TfUrunKartiGirdisi &g) {
    // Kept for the suggestion link, which reads it at a later click.
    g_ = g;
    const FiyatUrun &u = g.urun;
    const std::optional<double> okunan = tfFiyatOku(g.taslak);
    // A draft counts only when it can be read and is above zero. A text read as 0 or −5 leaves
    // yeni empty, which disables sending, sets the loss count to 0 and keeps the border grey.
    const std::optional<double> yeni = okunan && *okunan > 0 ? okunan : std::nullopt;
    const QList<PazaryeriOnizleme> on = onizle(u, g.sutunlar, g.webDahil, yeni);
    const MevcutFiyatOzeti m = mevcutOzet(u, g.sutunlar);
    // The lowest price without loss would give the cost away, so with hidden profit there is none
    // and the link is hidden.
    const std::optional<double> oneri = g.karGizli ? std::nullopt : ortakEnAzFiyat(u, g.sutunlar, g.webDahil);
    const std::optional<QString> cumle = farkliFiyatCumlesi(u, g.sutunlar);
    // Losses are counted for the draft only. Without a valid one the count is 0, even if a channel
    // already loses money at its present price; that channel's box still shows it.
    const int kayip =
        yeni
            ? int(std::count_if(on.cbegin(), on.cend(), [](const PazaryeriOnizleme &p) { return p.zarar(); }))
            : 0;
    const std::optional<FiyatHucre> web = webHucresi(u, g.sutunlar);

    ad_->setText(u.ad);
    // The barcode identifies the product, or its code when there is none. It is escaped because
    // alt_ is a rich text label.
    const QString kod = (u.barkod.isEmpty() ? u.kod : u.barkod).toHtmlEscaped();
    const QString kdv = QStringLiteral("KDV %") + QString::number(u.kdv, 'f', 0);
    if (g.karGizli)
        alt_->setText(kod + QStringLiteral("&nbsp;&nbsp;&nbsp;") + kdv);
    else if (u.maliyet > 0)
        alt_->setText(kod + QStringLiteral("&nbsp;&nbsp;&nbsp;Maliyet <b>%1</b> · %2")
                                .arg(tl(u.maliyet).toHtmlEscaped(), kdv));
    else
        alt_->setText(kod + QStringLiteral("&nbsp;&nbsp;&nbsp;<b style='color:%1'>Maliyet girilmemiş</b>")
                                .arg(renkAdi(kirmizi600)));

    // Each branch sets the style as well as the text, because the label is reused and would keep
    // the colour of an earlier refresh. With farkli 2, enAz 100 and enCok 120 it shows the range
    // 100 – 120 in amber.
    if (!m.enAz) {
        mevcut_->setText(QStringLiteral("fiyat yok"));
        mevcut_->setStyleSheet(QStringLiteral("color:%1;").arg(renkAdi(gri400)));
    } else if (m.farkli < 2) {
        mevcut_->setText(tl(*m.enAz));
        mevcut_->setStyleSheet(QString());
    } else {
        mevcut_->setText(tl(*m.enAz) + QStringLiteral(" – ") + tl(*m.enCok));
        mevcut_->setStyleSheet(QStringLiteral("color:%1;").arg(renkAdi(amber700)));
    }
    mevcutAlt_->setText(
        m.farkli < 2 ? QString::number(m.fiyatli) + QStringLiteral(" pazaryerinde aynı") +
                           (m.fiyatsiz >= 1 ? QStringLiteral(" · %1 fiyatsız").arg(m.fiyatsiz) : QString())
                     : QString::number(m.farkli) + QStringLiteral(" farklı fiyat"));

    // The price field and the send button need both the right to change prices and at least one
    // channel to send to.
    const bool bloklar = g.fiyatHakki && !on.isEmpty();
    yeniBlok_->setVisible(bloklar);
    gonderBlok_->setVisible(bloklar);
    // The field is written only when its text differs. While the user types, the draft can come
    // back as the very text in the field, and rewriting it could disturb the caret.
    if (fiyat_->metin() != g.taslak.value_or(QString()))
        fiyat_->setMetin(g.taslak.value_or(QString()));
    fiyat_->setSaltOkunur(g.gonderiyor);
    oneri_->setVisible(oneri.has_value());
    if (oneri)
        oneri_->setText(QStringLiteral("✓ zarar etmeyen en az ") + tl(*oneri));
    // This state also governs the Enter key in the price field. Sending stays off during a running
    // send, so the same draft is not sent twice from here.
    gonder_->setEnabled(yeni.has_value() && !g.gonderiyor);
    if (kayip == 0) {
        kayip_->setText(QString::number(on.size()) + QStringLiteral(" kanala aynı fiyat"));
        kayip_->setStyleSheet(QStringLiteral("color:%1;").arg(renkAdi(gri500)));
    } else {
        kayip_->setText(QStringLiteral("⚠ %1 kanalda zarar").arg(kayip));
        kayip_->setStyleSheet(QStringLiteral("color:%1;font-weight:700;").arg(renkAdi(kirmizi600)));
    }

    webSatiri_->setVisible(web.has_value());
    if (web) {
        QString w =
            QStringLiteral("<b>%1</b>")
                .arg(g.yalnizSite ? QStringLiteral("Yalnız web sitesinde — fiyat yalnız siteye gider. ")
                                  : QStringLiteral("Web sitesi: "));
        // The site's old price is struck out only when it is higher than the present one, as a
        // discount: 200 before 150 is shown, 150 before 150 is not.
        if (web->eskiFiyat && web->fiyat && *web->eskiFiyat > *web->fiyat)
            w += QStringLiteral("<s>%1</s> ").arg(tl(*web->eskiFiyat).toHtmlEscaped());
        w += web->fiyat ? QStringLiteral("<b>%1</b>").arg(tl(*web->fiyat).toHtmlEscaped())
                        : QStringLiteral("fiyat yok");
        if (web->siteDurum == u"pasif")
            w += QStringLiteral(" · sitede satışta değil");
        else if (web->siteDurum == u"bilinmiyor")
            w += QStringLiteral(" · siteden henüz okunmadı");
        if (web->bekleyen)
            w += web->bekleyen->hatali()
                     ? QStringLiteral(" · ⚠ gönderilemedi")
                     : QStringLiteral(" · ⏳ sırada ") + tl(web->bekleyen->newPrice).toHtmlEscaped();
        web_->setText(w);
    }
    // For a product sold only on the site there is nothing to choose, as its price goes there
    // anyway, so the switch is hidden.
    const bool anahtar = is_.web && g.fiyatHakki && !g.yalnizSite;
    webYazisi_->setVisible(anahtar);
    webAnahtar_->setVisible(anahtar);
    webAnahtar_->setDeger(g.webDahil);

    not__->setVisible(cumle.has_value());
    if (cumle)
        not__->setText(
            QStringLiteral("⚠ ") + cumle->toHtmlEscaped() +
            QStringLiteral(" <b>Toplu fiyat güncellemesi yaparsan tüm pazaryerlerinde fiyat aynı olur.</b>"));

    // The boxes are deleted at once, and a deleted widget leaves its layout by itself. The list is
    // cleared before the new ones are added so that it never keeps a dangling pointer.
    qDeleteAll(kutular_);
    kutular_.clear();
    for (const PazaryeriOnizleme &p : on) {
        auto *k = new TfPazaryeriKutusu(p, u.maliyet > 0, yeni.has_value(), g.karGizli, kutuAlani_);
        kutular_.append(k);
    }
    eslesmeYok_->setVisible(on.isEmpty());
    kutuAlani_->setVisible(!on.isEmpty());
    // Zero is no possible column count, so kutulariDiz cannot take its early return and places the
    // new boxes even when the width is unchanged.
    sonSutun_ = 0;
    kutulariDiz();
    kenarHedefi(yeni.has_value());
}

// Places the boxes row by row and does nothing while the column count stays the same, which keeps
// a drag of the window edge cheap. The 28 is the card's left and right margin, used when the box
// area has no width yet.
void TfUrunKarti::kutulariDiz() {
    const int w = std::max(1, kutuAlani_->width() > 0 ? kutuAlani_->width() : width() - 28);
    const int n = sutunSayisi(w);
    if (n == sonSutun_)
        return;
    sonSutun_ = n;
    for (TfPazaryeriKutusu *k : kutular_)
        kutuDuzeni_->removeWidget(k);
    // With 3 columns, box 5 (the sixth) goes to row 1, column 2.
    for (int i = 0; i < kutular_.size(); ++i)
        kutuDuzeni_->addWidget(kutular_.at(i), i / n, i % n);
    // All 7 columns are set, not just the ones in use: after going from 5 columns to 3, columns 3
    // and 4 would otherwise keep their stretch and hold empty space.
    for (int c = 0; c < 7; ++c)
        kutuDuzeni_->setColumnStretch(c, c < n ? 1 : 0);
}

// Moves the four blocks between one row and two. The count test lets the very first call through;
// after that only a change of form does anything. The blocks are taken out of both rows first, as
// either may hold them.
void TfUrunKarti::satiriDiz(bool genis) {
    if (genis == genis_ && satir1_->count() > 0)
        return;
    genis_ = genis;
    for (QWidget *w : {kimlikBlok_, mevcutBlok_, yeniBlok_, gonderBlok_}) {
        satir1_->removeWidget(w);
        satir2_->removeWidget(w);
    }
    if (genis) {
        mevcutBlok_->setFixedWidth(170);
        yeniBlok_->setFixedWidth(220);
        satir1_->addWidget(kimlikBlok_, 1);
        satir1_->addWidget(mevcutBlok_);
        satir1_->addWidget(yeniBlok_);
        satir1_->addWidget(gonderBlok_);
    } else {
        // setFixedWidth in the wide form pinned both bounds, so both must be released before this
        // block can stretch in the second row.
        mevcutBlok_->setMinimumWidth(0);
        mevcutBlok_->setMaximumWidth(QWIDGETSIZE_MAX);
        yeniBlok_->setFixedWidth(210);
        satir1_->addWidget(kimlikBlok_, 1);
        satir2_->addWidget(mevcutBlok_, 1);
        satir2_->addWidget(yeniBlok_);
        satir2_->addWidget(gonderBlok_);
    }
}

// Shows the product's picture, or the placeholder sign when resim is null. It can be called again
// with another picture, and yenile leaves the picture alone.
void TfUrunKarti::gorselAyarla(const QImage &resim) {
    if (resim.isNull()) {
        gorsel_->setPixmap({});
        gorsel_->setText(QStringLiteral("🖼"));
        return;
    }
    // Cropped to fill the tile, at the screen's pixel ratio, with the tile's rounded corners.
    const qreal dpr = devicePixelRatioF();
    const QSize boy(int(46 * dpr), int(46 * dpr));
    // Scaling by expansion fills the square and lets the longer side stick out; the copy cuts that
    // off evenly. At pixel ratio 1 a 200 × 100 picture becomes 92 × 46 and loses 23 px on each
    // side.
    QImage k = resim.scaled(boy, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    k = k.copy((k.width() - boy.width()) / 2, (k.height() - boy.height()) / 2, boy.width(), boy.height());
    QPixmap p(boy);
    p.fill(Qt::transparent);
    {
        QPainter r(&p);
        r.setRenderHint(QPainter::Antialiasing);
        QPainterPath yol;
        yol.addRoundedRect(QRectF(0, 0, boy.width(), boy.height()), 8 * dpr, 8 * dpr);
        r.setClipPath(yol);
        r.drawImage(0, 0, k);
    }
    // Set after the painting, which worked in device pixels with a radius of 8 * dpr. On a pixmap
    // that already had its ratio the painter would scale those coordinates a second time.
    p.setDevicePixelRatio(dpr);
    // The text goes first: setting a label's text clears its picture.
    gorsel_->setText(QString());
    gorsel_->setPixmap(p);
}

bool TfUrunKarti::gorselVar() const {
    return !gorsel_->pixmap().isNull();
}

// Moves the border towards blue (valid draft) or grey. yenile calls this on each refresh, so a run
// already heading for the same end is left to finish instead of starting over.
void TfUrunKarti::kenarHedefi(bool mavi) {
    const qreal hedef = mavi ? 1.0 : 0.0;
    // A card not yet shown starts in its state; only a change on screen moves.
    if (!isVisible()) {
        kenarAnimasyonu_->stop();
        kenar_ = hedef;
        update();
        return;
    }
    if (kenarAnimasyonu_->state() == QAbstractAnimation::Running &&
        kenarAnimasyonu_->endValue().toReal() == hedef)
        return;
    if (kenarAnimasyonu_->state() != QAbstractAnimation::Running && kenar_ == hedef)
        return;
    kenarAnimasyonu_->stop();
    // Starts from the present value, so a change of mind halfway, say at 0.4, turns back from
    // there without a jump.
    kenarAnimasyonu_->setStartValue(kenar_);
    kenarAnimasyonu_->setEndValue(hedef);
    kenarAnimasyonu_->start();
}

void TfUrunKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Light grey 1 px to blue 1.5 px as the draft becomes valid, and back.
    const QColor acik = QColor::fromRgba(Tema::kartKenari), mavi = QColor::fromRgba(mavi300);
    const qreal t = kenar_;
    const QColor renk = QColor::fromRgbF(acik.redF() + (mavi.redF() - acik.redF()) * t,
                                         acik.greenF() + (mavi.greenF() - acik.greenF()) * t,
                                         acik.blueF() + (mavi.blueF() - acik.blueF()) * t);
    const qreal kalinlik = 1.0 + 0.5 * t;
    // The inset is half the pen, 0.5 px for grey and 0.75 px for blue, so the outer edge stays put
    // while the line thickens.
    const QRectF r = QRectF(rect()).adjusted(kalinlik / 2, kalinlik / 2, -kalinlik / 2, -kalinlik / 2);
    p.setPen(QPen(renk, kalinlik));
    p.setBrush(QColor::fromRgba(beyaz));
    p.drawRoundedRect(r, 12, 12);
}

// The width is fixed rather than taken from the layout, whose minimum depends on the present
// arrangement. That changes only on a resize, so the wide form's own minimum could keep a parent
// layout from making the card narrow enough to leave it.
QSize TfUrunKarti::minimumSizeHint() const {
    return {kIkiSatirEnAz, QFrame::minimumSizeHint().height()};
}

void TfUrunKarti::resizeEvent(QResizeEvent *olay) {
    QFrame::resizeEvent(olay);
    // The wide form starts at a card width of 888 px, which leaves 860 inside the margins. The
    // rows are arranged before the boxes, and both calls return early when nothing changes.
    satiriDiz(width() - 28 >= 860);
    kutulariDiz();
}

} // namespace tarvix
