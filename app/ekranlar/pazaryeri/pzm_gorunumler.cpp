/*
 * Builds the small widgets that the marketplace screens share, choosing colours, icons and texts
 * from a tone or a string key. Pills come in two steps: one function returns the look as
 * DpxPill::Veri and another wraps it in a widget, so a table that paints its own cells shows the
 * same look. Views handed in, such as a trailing button, a row's value or a section's content, go
 * into a layout of the new view and get their parent there, so they can be created without one.
 * The product picture is the asynchronous part: its constructor checks the address and asks for
 * the image, and painting shows a placeholder until one is stored.
 */
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_hata_metni.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

// The colours and default icon of one band tone; yazi colours the icon and the bullet lines as
// well as the text.
struct BantRenk {
    QRgb zemin, kenar, yazi;
    Ikon ikon;
};

// The neutral tone leaves the switch and takes the grey return at the end, which also gives a
// value outside the enum a defined look.
BantRenk bantRengi(PzmBantTuru t) {
    switch (t) {
    case PzmBantTuru::bilgi:
        return {P::mavi50, P::mavi200, P::mavi800, Ikon{0xf05a}};
    case PzmBantTuru::uyari:
        return {P::amber50, P::amber200, P::amber800, Ikon{0xf071}};
    case PzmBantTuru::tehlike:
        return {P::kirmizi50, P::kirmizi200, P::kirmizi700, Ikon{0xf06a}};
    case PzmBantTuru::basari:
        return {P::yesil50, P::yesil200, P::yesil800, Ikon{0xf058, IkonStili::Cizgi}};
    case PzmBantTuru::notr:
        break;
    }
    return {P::gri50, P::gri200, P::gri500, Ikon{0xf05a}};
}

} // namespace

// Works on a copy of the font and touches the label only after the whole string is read.
// "color:#0f172a;font-size:15px;font-weight:800;" sets pixel size 15, weight 800 and the text
// colour, with no style sheet. One part outside these three forms, such as a padding, a size in pt
// or a colour name Qt does not know, sends the complete string to the style sheet instead, so the
// two routes are never mixed on one label.
void pzmYaziStili(QLabel *etiket, const QString &stil) {
    QFont yazi = etiket->font();
    std::optional<QColor> renk;
    bool sade = true;
    for (const QString &parca : stil.split(u';', Qt::SkipEmptyParts)) {
        const QString ad = parca.section(u':', 0, 0).trimmed();
        // Takes everything after the first colon, so a value that itself contains colons stays
        // whole.
        const QString deger = parca.section(u':', 1).trimmed();
        if (ad == u"color" && QColor::isValidColorName(deger))
            renk = QColor::fromString(deger);
        else if (ad == u"font-size" && deger.endsWith(QLatin1String("px")))
            yazi.setPixelSize(deger.chopped(2).toInt());
        else if (ad == u"font-weight")
            yazi.setWeight(QFont::Weight(deger.toInt()));
        else
            sade = false;
    }
    if (!sade) {
        etiket->setStyleSheet(stil);
        return;
    }
    etiket->setFont(yazi);
    // Without a colour in the style the label keeps the palette it has; WindowText is the role a
    // QLabel draws its text with.
    if (renk) {
        QPalette p = etiket->palette();
        p.setColor(QPalette::WindowText, *renk);
        etiket->setPalette(p);
    }
}

QLabel *pzmEtiket(const QString &metin, QRgb renk, int boyut, int agirlik, QWidget *ust) {
    return pzmEtiket(metin,
                     QStringLiteral("color:%1;font-size:%2px;font-weight:%3;")
                         .arg(Tema::stilRengi(renk))
                         .arg(boyut)
                         .arg(agirlik),
                     ust);
}

QLabel *pzmEtiket(const QString &metin, const QString &stil, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    pzmYaziStili(l, stil);
    return l;
}

// Skips pzmYaziStili on purpose of the style's content: the string is set as a style sheet even
// when it holds only colour, size and weight.
QLabel *pzmSarilanYazi(const QString &metin, const QString &stil, QWidget *ust) {
    QLabel *l = dpxDuzEtiket(metin, ust);
    l->setWordWrap(true);
    l->setStyleSheet(stil);
    return l;
}

// Codes are compared exactly, case included. A code not listed keeps the grey start colours and
// still shows the caller's text, so a new server status appears as a neutral pill. Each branch is
// one statement joined by commas; splitting it with a semicolon needs braces, or the else chain no
// longer compiles.
DpxPill::Veri pzmDurumPiliVerisi(const QString &kod, const QString &metin) {
    QRgb zemin = P::gri50, yazi = P::gri500;
    if (kod == u"yeni")
        zemin = P::mavi50, yazi = P::mavi700;
    else if (kod == u"hazirlaniyor")
        zemin = P::amber50, yazi = P::amber700;
    else if (kod == u"kargoda")
        zemin = P::mor50, yazi = P::mor700;
    else if (kod == u"teslim_edildi")
        zemin = P::yesil50, yazi = P::yesil700;
    else if (kod == u"iptal" || kod == u"tedarik_edilemedi" || kod == u"teslim_edilemedi")
        zemin = P::kirmizi50, yazi = P::kirmizi600;
    else if (kod == u"iade")
        zemin = P::camgobegi50, yazi = P::camgobegi700;
    return {metin, pzmRenk(zemin), pzmRenk(yazi), {}};
}

PzmPill *pzmDurumPili(const QString &kod, const QString &metin, QWidget *ust) {
    return new PzmPill(pzmDurumPiliVerisi(kod, metin), ust);
}

PzmBant::PzmBant(const QString &metin, PzmBantTuru tur, QWidget *sonda, const QStringList &maddeler,
                 Ikon ikon, QWidget *ust)
    : QFrame(ust), tur_(tur) {
    const BantRenk r = bantRengi(tur);
    // The name ties the style to this frame. QLabel is a QFrame too, so a rule without the
    // #pzmBant selector would draw the border and fill around the inner labels as well.
    setObjectName(QStringLiteral("pzmBant"));
    setStyleSheet(QStringLiteral("#pzmBant{background:%1;border:1px solid %2;border-radius:10px;}")
                      .arg(Tema::stilRengi(r.zemin), Tema::stilRengi(r.kenar)));
    auto *satir = dpxYatayDuzen(this, 9, {12, 9, 12, 9});
    satir->addWidget(new IkonEtiketi(ikon.bos() ? r.ikon : ikon, 12, pzmRenk(r.yazi), this), 0, Qt::AlignTop);
    auto *sutun = new QVBoxLayout;
    sutun->setSpacing(2);
    // The label is created even for an empty text and only hidden, because metin() and metinAyarla
    // use it without a null check. A band can therefore start with bullets alone and get its text
    // later.
    metin_ = dpxDuzEtiket(metin, this);
    metin_->setWordWrap(true);
    metin_->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(r.yazi)));
    metin_->setVisible(!metin.isEmpty());
    sutun->addWidget(metin_);
    for (const QString &m : maddeler) {
        QLabel *l = dpxDuzEtiket(QStringLiteral("• ") + m, this);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(r.yazi)));
        sutun->addWidget(l);
    }
    satir->addLayout(sutun, 1);
    // Adding the view to the layout makes the band its parent, so it is deleted together with the
    // band.
    if (sonda)
        satir->addWidget(sonda, 0, Qt::AlignVCenter);
}

QString PzmBant::metin() const {
    return metin_->text();
}

// Replaces the main text only; tone, icon and bullet lines stay as constructed. An empty text
// hides the label so that it takes no room above the bullets.
void PzmBant::metinAyarla(const QString &metin) {
    metin_->setText(metin);
    metin_->setVisible(!metin.isEmpty());
}

// cerceve must not have a layout yet, since a widget accepts only one. ad becomes both the object
// name and the style's selector, so it has to be usable as a style sheet id. The returned stack is
// empty and belongs to cerceve; the caller adds the pages.
QStackedWidget *pzmGovdeKarti(QWidget *cerceve, const QString &ad) {
    cerceve->setObjectName(ad);
    cerceve->setStyleSheet(QStringLiteral("#%1{background:%2;border:1px solid %3;border-radius:14px;}")
                               .arg(ad, Tema::stilRengi(P::beyaz), Tema::stilRengi(P::gri200)));
    auto *d = new QVBoxLayout(cerceve);
    // One pixel on each side, the width of the border, keeps the pages from painting over it.
    d->setContentsMargins(1, 1, 1, 1);
    auto *yigin = new QStackedWidget(cerceve);
    d->addWidget(yigin);
    return yigin;
}

// Header and content get separate holder widgets, so ic changes only the margins around the
// content and leaves the header's spacing alone.
QWidget *pzmBolum(const QString &baslik, Ikon ikon, QWidget *icerik, QWidget *sonda,
                  std::optional<QColor> ikonRengi, QMargins ic, QWidget *ust) {
    auto *ust_ = new QWidget;
    auto *s = dpxYatayDuzen(ust_, 8, {14, 10, 14, 6});
    s->addWidget(new IkonEtiketi(ikon, 13, ikonRengi.value_or(pzmRenk(P::gri500)), ust_));
    QLabel *b = dpxDuzEtiket(baslik, ust_);
    b->setStyleSheet(QStringLiteral("font-weight:700;color:%1;").arg(Tema::stilRengi(P::gri900)));
    // An explicit minimum replaces the one the label derives from its text, so a long title can
    // shrink to 40 px instead of forcing the whole card wider.
    b->setMinimumWidth(40);
    s->addWidget(b, 1);
    if (sonda)
        s->addWidget(sonda);
    auto *govde = new QWidget;
    auto *g = new QVBoxLayout(govde);
    g->setContentsMargins(ic);
    g->addWidget(icerik);
    auto *kart = new DpxKart(ust_, govde, {0, 0, 0, 14}, ust);
    return kart;
}

// The fixed label width makes the values of rows placed under each other start at the same x
// position. The label stays at the top when the value runs over several lines.
QWidget *pzmSatir(const QString &etiket, QWidget *deger, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *s = new QHBoxLayout(w);
    s->setContentsMargins(0, 2, 0, 2);
    QLabel *e = dpxDuzEtiket(etiket, w);
    e->setFixedWidth(120);
    e->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(P::gri500)));
    s->addWidget(e, 0, Qt::AlignTop);
    s->addWidget(deger, 1);
    return w;
}

QWidget *pzmSatirMetin(const QString &etiket, const QString &deger, bool kalin, QWidget *ust) {
    // Created without a parent; the layout in pzmSatir adopts it.
    QLabel *d = dpxDuzEtiket(deger.isEmpty() ? QStringLiteral("—") : deger, nullptr);
    d->setWordWrap(true);
    d->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->setStyleSheet(
        QStringLiteral("font-weight:%1;color:%2;").arg(kalin ? 700 : 500).arg(Tema::stilRengi(P::gri900)));
    return pzmSatir(etiket, d, ust);
}

// Starts from an amber pill labelled with the key itself, and each branch changes only what
// differs. "kesilebilir" replaces just the label, "gecikmis" the label, colours and icon, and an
// unknown key shows up unchanged in amber, so it stays visible instead of vanishing.
std::optional<DpxPill::Veri> pzmFaturaPiliVerisi(const QString &anahtar) {
    if (anahtar.isEmpty() || anahtar == u"yok")
        return std::nullopt;
    QString etiket = anahtar;
    QRgb zemin = P::amber50, yazi = P::amber600;
    Ikon ikon;
    if (anahtar == u"bekliyor")
        etiket = QStringLiteral("Fatura bekliyor");
    else if (anahtar == u"kesildi" || anahtar == u"harici")
        etiket = anahtar == u"kesildi" ? QStringLiteral("Kesildi") : QStringLiteral("Harici"),
        zemin = P::yesil50, yazi = P::yesil700;
    else if (anahtar == u"son_gun")
        etiket = QStringLiteral("Son gün"), zemin = P::turuncu50, yazi = P::turuncu700, ikon = Ikon{0xf017};
    else if (anahtar == u"gecikmis")
        etiket = QStringLiteral("Gecikmiş"), zemin = P::kirmizi50, yazi = P::kirmizi600, ikon = Ikon{0xf017};
    else if (anahtar == u"kesilebilir")
        etiket = QStringLiteral("Kesilebilir");
    return DpxPill::Veri{etiket, pzmRenk(zemin), pzmRenk(yazi), ikon};
}

// Returns a plain QWidget because the dash is a label and not a pill; the tooltip is set only on a
// pill.
QWidget *pzmFaturaPili(const QString &anahtar, const QString &ipucu, QWidget *ust) {
    const std::optional<DpxPill::Veri> v = pzmFaturaPiliVerisi(anahtar);
    if (!v) {
        QLabel *l = dpxDuzEtiket(QStringLiteral("—"), ust);
        l->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(P::gri400)));
        return l;
    }
    auto *p = new PzmPill(*v, ust);
    p->setToolTip(ipucu);
    return p;
}

// The last return serves keys without a text of their own. An empty key looks like "tahmini" but
// has no tooltip, while an unknown key is shown as it came in the same grey.
std::pair<DpxPill::Veri, QString> pzmDogrulukVerisi(const QString &anahtar) {
    const Ikon yarim{0xf042};
    if (anahtar == u"gercek")
        return {
            {QStringLiteral("Gerçek veri"), pzmRenk(P::yesil50), pzmRenk(P::yesil700), Ikon{0xf058}},
            QStringLiteral(
                "Komisyon, kargo ve hizmet bedeli pazaryerinin gerçekleşen satış kayıtlarından okunuyor.")};
    if (anahtar == u"kismi")
        return {{QStringLiteral("Kısmen tahmini"), pzmRenk(P::amber50), pzmRenk(P::amber600), yarim},
                QStringLiteral("Komisyon gerçek satıştan geliyor; kargo ve hizmet bedeli geçmiş satışlardan "
                               "tahmin ediliyor.")};
    if (anahtar == u"tahmini")
        return {{QStringLiteral("Tahmini"), pzmRenk(P::gri100), pzmRenk(P::gri500), yarim},
                QStringLiteral(
                    "Bu pazaryeri komisyon/kargo bilgisini sipariş kaleminde vermiyor; rakamlar tahmindir.")};
    return {{anahtar.isEmpty() ? QStringLiteral("Tahmini") : anahtar, pzmRenk(P::gri100), pzmRenk(P::gri500),
             yarim},
            {}};
}

PzmPill *pzmDogrulukRozeti(const QString &anahtar, QWidget *ust) {
    const auto [veri, ipucu] = pzmDogrulukVerisi(anahtar);
    auto *p = new PzmPill(veri, ust);
    if (!ipucu.isEmpty())
        p->setToolTip(ipucu);
    return p;
}

// The text is put together as title, colon, error text, space, detail. The button has no parent
// here and is adopted by the band as its trailing view.
PzmBant *pzmEskiVeriBandi(std::exception_ptr hata, std::function<void()> tekrar, const QString &baslik,
                          const QString &detay, QWidget *ust) {
    auto *d = new DpxDugme(
        {.etiket = QStringLiteral("Tekrar dene"), .simge = Ikon{0xf2f9}, .eylem = std::move(tekrar)});
    return new PzmBant(baslik + QStringLiteral(": ") + pzmHataMetni(std::move(hata)) + u' ' + detay,
                       PzmBantTuru::tehlike, d, {}, {}, ust);
}

PzmKopyala::PzmKopyala(QString metin, const QString &ipucu, QWidget *ust)
    : QToolButton(ust), metin_(std::move(metin)) {
    setToolTip(ipucu);
    setAutoRaise(true);
    setFont(ikonYaziTipi(IkonStili::Cizgi, 11));
    // The glyph is a private use code point, so it is readable only with the icon font set just
    // above.
    setText(QString::fromUcs4(U"\uf0c5", 1));
    setStyleSheet(QStringLiteral("QToolButton{color:%1;border-radius:6px;padding:2px;}")
                      .arg(Tema::stilRengi(P::gri500)));
    // The constructor has moved the parameter into metin_, so from here on only the member holds
    // the text. Nothing changes it later, so the enabled state set once stays right.
    setEnabled(!metin_.isEmpty());
    connect(this, &QToolButton::clicked, this, [this] {
        if (metin_.isEmpty())
            return;
        QGuiApplication::clipboard()->setText(metin_);
        dpxBildirim(this, QStringLiteral("Kopyalandı"), {.alt = metin_});
    });
}

PzmGorsel::PzmGorsel(Kapsayici &oturum, const QString &url, int boyut, int yaricap, QWidget *ust)
    : QWidget(ust), boyut_(boyut), yaricap_(yaricap) {
    setFixedSize(boyut, boyut);
    const QUrl adres(url.trimmed());
    QUrl api;
    // Without a registered client the API address stays empty, and izinli then accepts https
    // addresses only.
    if (HttpClient *h = oturum.bul<HttpClient>())
        api = h->tabanUrl();
    if (!izinli(adres, api))
        return;
    // The answer can arrive after the widget is gone; the guarded pointer turns null then and the
    // callback stops before touching it. An empty image also leaves the placeholder in place.
    QPointer<PzmGorsel> ben(this);
    tokensizIstemciProvider(oturum).gorselGetir(adres, this, [ben](const QImage &gelen) {
        if (!ben || gelen.isNull())
            return;
        // Keeps at most twice the box in device pixels, so a large photo is not held at full size.
        // With a box of 40 at a pixel ratio of 1.5 the limit is 40 * 2 * 1.5 = 120, and an 800x600
        // picture is stored as 120x90. Narrower pictures are kept as they are, never enlarged.
        const int genislik = int(std::lround(ben->boyut_ * 2 * ben->devicePixelRatioF()));
        ben->resim_ =
            gelen.width() > genislik ? gelen.scaledToWidth(genislik, Qt::SmoothTransformation) : gelen;
        ben->update();
    });
}

// The address must name a host, which rules out relative addresses and bare file paths. For plain
// http both host and port must equal the API's, and a missing port counts as 80 on either side:
// with the API on port 8080, an http address on the same host without a port is refused.
bool PzmGorsel::izinli(const QUrl &adres, const QUrl &api) {
    if (!adres.isValid() || adres.host().isEmpty())
        return false;
    if (adres.scheme() == u"https")
        return true;
    return adres.scheme() == u"http" && !api.host().isEmpty() && adres.host() == api.host() &&
           adres.port(80) == api.port(80);
}

void PzmGorsel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath yol;
    yol.addRoundedRect(rect(), yaricap_, yaricap_);
    // Set before either branch draws, so the placeholder gets the same rounded corners as the
    // picture.
    p.setClipPath(yol);
    if (resim_.isNull()) {
        p.fillRect(rect(), pzmRenk(P::gri100));
        p.setPen(pzmRenk(P::gri300));
        p.setFont(ikonYaziTipi(IkonStili::Cizgi, boyut_ * 0.36));
        p.drawText(rect(), Qt::AlignCenter, QString::fromUcs4(U"\uf03e", 1));
        return;
    }
    // Fills the square and crops the excess evenly on both sides. A 120x90 image in a 40x40 box
    // scales to 53x40 and starts at x = (40 - 53) / 2 = -6; the clip path cuts off what sticks
    // out.
    const QSize hedef = resim_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRect alan(QPoint((width() - hedef.width()) / 2, (height() - hedef.height()) / 2), hedef);
    p.drawImage(alan, resim_);
}

} // namespace tarvix
