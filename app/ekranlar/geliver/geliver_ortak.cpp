/*
 * Builds the widgets the Geliver screens share: the coloured notice band, the module header with
 * its tabs, label and value rows, group pills and the offer card. The card draws its colours,
 * marks and button from two facts, whether the offer's total is known and whether glBakiyeYeterli
 * finds the balance enough for it. The other helpers style labels, empty a layout before it is
 * refilled and open outside links after checking them.
 */
#include "app/ekranlar/geliver/geliver_ortak.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

struct BantRengi {
    QRgb zemin, kenar, yazi;
    char32_t ikon;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new band kind. The success kind breaks out to the return below, which also gives a value outside
// the enum its colours.
BantRengi bantRengi(GlBantTuru t) {
    switch (t) {
    case GlBantTuru::bilgi:
        return {P::mavi50, P::mavi200, P::mavi900, 0xF05A};
    case GlBantTuru::uyari:
        return {P::amber50, P::amber200, P::amber800, 0xF071};
    case GlBantTuru::tehlike:
        return {P::kirmizi50, P::kirmizi200, P::kirmizi800, 0xF06A};
    case GlBantTuru::basari:
        break;
    }
    return {P::yesil50, P::yesil200, P::yesil800, 0xF058};
}

} // namespace

// The icon and colour given to simge_ are placeholders; metinAyarla at the end sets the real ones,
// so construction and later changes share one path. Adding eylem to the layout makes the band its
// parent.
GlBant::GlBant(GlBantTuru tur, const QString &metin, const QString &kalin, QWidget *eylem, QWidget *ust)
    : QFrame(ust), simge_(new IkonEtiketi(Ikon{0xF05A, IkonStili::Dolu}, 13, QColor(), this)),
      yazi_(new QLabel(this)), tur_(tur) {
    setObjectName(QStringLiteral("glBant"));
    auto *d = dpxYatayDuzen(this, 10, {12, 10, 12, 10});
    d->addWidget(simge_, 0, Qt::AlignTop);
    yazi_->setWordWrap(true);
    yazi_->setTextFormat(Qt::RichText);
    yazi_->setFont(dpxYazi(12.6));
    d->addWidget(yazi_, 1);
    if (eylem)
        d->addWidget(eylem, 0, Qt::AlignTop);
    metinAyarla(tur, metin, kalin);
}

// Can be called again at any time to change the kind and text of a band already shown. metin_
// keeps the plain, unescaped text, with the bold part first and a space between, apart from the
// HTML given to the label.
void GlBant::metinAyarla(GlBantTuru tur, const QString &metin, const QString &kalin) {
    tur_ = tur;
    metin_ = kalin.isEmpty() ? metin : kalin + u' ' + metin;
    const BantRengi r = bantRengi(tur);
    // The style is tied to the object name because QLabel is itself a QFrame: a bare QFrame rule
    // would draw the border around the text and icon labels too.
    setStyleSheet(
        QStringLiteral("QFrame#glBant { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(r.zemin), Tema::stilRengi(r.kenar)));
    simge_->simgeAyarla(Ikon{r.ikon, IkonStili::Dolu});
    simge_->renkAyarla(QColor::fromRgba(r.yazi));
    // Our own markup around escaped text: the server's words stay words.
    QString html = QStringLiteral("<span style=\"color:%1\">").arg(Tema::stilRengi(r.yazi));
    if (!kalin.isEmpty())
        html += QStringLiteral("<b>") + kalin.toHtmlEscaped() + QStringLiteral("</b> ");
    // Escaping has to come before the line breaks are put in; the other way round the inserted
    // tags would be escaped and shown as text.
    html += metin.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</span>");
    yazi_->setText(html);
}

// secili must be one of the tab keys below, "gonderiler" or "ayarlar". The second exists only when
// ayarSekmesi is true, so without it "ayarlar" matches no tab.
QWidget *glBaslik(Kapsayici &oturum, const QString &secili, bool ayarSekmesi, QList<QWidget *> eylemler) {
    DpxModulBaslik::Ayar a;
    a.simge = Ikon{0xF0D1, IkonStili::Dolu};
    a.baslik = QStringLiteral("Geliver");
    a.altBaslik = QStringLiteral("Birden çok kargo firmasının teklifini karşılaştırıp gönderi oluşturun.");
    a.eylemler = std::move(eylemler);
    a.sekmeler << DpxSekme{.etiket = QStringLiteral("Gönderiler"),
                           .simge = Ikon{0xF0D1, IkonStili::Dolu},
                           .anahtar = QStringLiteral("gonderiler"),
                           .hedef = QStringLiteral("/geliver")};
    if (ayarSekmesi)
        a.sekmeler << DpxSekme{.etiket = QStringLiteral("Ayarlar"),
                               .simge = Ikon{0xF013, IkonStili::Dolu},
                               .anahtar = QStringLiteral("ayarlar"),
                               .hedef = QStringLiteral("/geliver/ayarlar")};
    a.seciliAnahtar = secili;
    // The tab callback keeps a plain pointer to the session, so the session must outlive the
    // header returned here.
    Kapsayici *o = &oturum;
    a.sekmeSecildi = [o](const DpxSekme &s) {
        ekranaGit(*o, s.hedef);
    };
    return new DpxModulBaslik(std::move(a));
}

// The row is created without a parent, so the caller must place it in a layout or delete it. The
// fixed label width lines the values up when rows are stacked, and an empty value shows as a dash.
QWidget *glBilgiSatiri(const QString &etiket, const QString &deger, bool kalin) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 8, {0, 3, 0, 3});
    QLabel *e = dpxDuzEtiket(etiket);
    e->setFixedWidth(118);
    e->setFont(dpxYazi(12));
    e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri500)));
    e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel *v = dpxDuzEtiket(deger.isEmpty() ? QStringLiteral("—") : deger);
    v->setFont(dpxYazi(12.6, kalin ? QFont::Bold : QFont::Medium));
    v->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri900)));
    v->setWordWrap(true);
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->setObjectName(QStringLiteral("deger"));
    d->addWidget(e, 0, Qt::AlignTop);
    d->addWidget(v, 1);
    return w;
}

// A name passed in wins over the built-in one for the code, while colours and icon come from the
// code alone.
DpxPill::Veri glGrupPill(const QString &kod, const QString &ad) {
    const GlRenkler r = GlGrup::renk(kod);
    const GlGrupIkonu i = glGrupIkonu(kod);
    return {.metin = ad.isEmpty() ? GlGrup::adi(kod) : ad,
            .arka = QColor::fromRgba(r.zemin),
            .yazi = QColor::fromRgba(r.yazi),
            .ikon = Ikon{i.kod, i.duz ? IkonStili::Cizgi : IkonStili::Dolu}};
}

bool glBakiyeYeterli(const GlTeklif &t, const std::optional<GlBakiye> &bakiye) {
    if (!(t.toplam > 0))
        return true;
    return t.bakiyeYeterli && (!bakiye || t.toplam <= bakiye->tutar + 0.004);
}

GlTeklifKarti::GlTeklifKarti(const GlTeklif &t, const std::optional<GlBakiye> &bakiye, bool secilebilir,
                             std::function<void()> sec, std::function<void()> yukle, QWidget *ust)
    : QFrame(ust) {
    setObjectName(QStringLiteral("glTeklifKarti"));
    // yeterli is true for an unknown total, so it never stands alone below: the "Bakiye Yetersiz"
    // mark and the top-up button ask for bilinir as well. An unknown total gives a grey card, and
    // the green border needs the cheapest offer to be both known and affordable.
    const bool bilinir = t.toplam > 0;
    const bool yeterli = glBakiyeYeterli(t, bakiye);
    const QRgb zemin = !yeterli || !bilinir ? P::gri50 : P::beyaz;
    const QRgb kenar = t.enUcuz && bilinir && yeterli ? P::yesil200 : Tema::kartKenari;
    setStyleSheet(
        QStringLiteral("QFrame#glTeklifKarti { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(zemin), Tema::stilRengi(kenar)));
    // The company, its marks and terms beside the amount, the button on a line of its own under
    // them: side by side the four left three squeezed columns in the 400 px detail panel.
    auto *dikey = dpxDikeyDuzen(this, 8, {14, 10, 14, 10});
    auto *d = new QHBoxLayout;
    d->setSpacing(12);
    dikey->addLayout(d);
    auto *sol = new QVBoxLayout;
    sol->setSpacing(3);
    QLabel *firma = dpxDuzEtiket(t.saglayici.isEmpty() ? QStringLiteral("Kargo firması") : t.saglayici);
    firma->setFont(dpxYazi(13.4, QFont::ExtraBold));
    firma->setWordWrap(true);
    sol->addWidget(firma);
    // The marks on a line of their own under the company.
    auto *isaretler = new QHBoxLayout;
    isaretler->setSpacing(6);
    if (t.enUcuz)
        isaretler->addWidget(new DpxPill(QStringLiteral("En Ucuz"), QColor::fromRgba(P::yesil50),
                                         QColor::fromRgba(P::yesil700), Ikon{0xF005, IkonStili::Dolu}));
    if (bilinir && !yeterli)
        isaretler->addWidget(new DpxPill(QStringLiteral("Bakiye Yetersiz"), QColor::fromRgba(P::kirmizi50),
                                         QColor::fromRgba(P::kirmizi600), Ikon{0xF06A, IkonStili::Dolu}));
    // Still without a parent at this point, an empty row of marks would leak if it were not
    // deleted; adding it would put an extra gap in the column instead.
    if (isaretler->count() > 0) {
        isaretler->addStretch(1);
        sol->addLayout(isaretler);
    } else {
        delete isaretler;
    }
    QStringList ikinci;
    if (!t.servis.isEmpty())
        ikinci << t.servis;
    if (!t.sure.isEmpty())
        ikinci << t.sure;
    // The price split is left out when the total is unknown, so no net or tax figure stands beside
    // "Tutar bilinmiyor".
    if (bilinir)
        ikinci << QStringLiteral("KDV hariç ") + glTutar(t.kdvHaric, t.para) + QStringLiteral(" + KDV ") +
                      glTutar(t.kdv, t.para);
    QLabel *alt = dpxDuzEtiket(ikinci.join(QStringLiteral(" · ")));
    alt->setFont(dpxYazi(11.8));
    alt->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri500)));
    alt->setWordWrap(true);
    sol->addWidget(alt);
    d->addLayout(sol, 1);
    QLabel *tutar = dpxDuzEtiket(bilinir ? glTutar(t.toplam, t.para) : QStringLiteral("Tutar bilinmiyor"));
    tutar->setObjectName(QStringLiteral("tutar"));
    tutar->setFont(bilinir ? dpxYazi(17, QFont::ExtraBold) : dpxYazi(12.4));
    if (!bilinir)
        tutar->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri500)));
    d->addWidget(tutar, 0, Qt::AlignTop);
    // The top-up action is attached whether or not secilebilir is set; that flag only governs
    // choosing an offer.
    if (bilinir && !yeterli) {
        dugme_ =
            new DpxDugme({.etiket = QStringLiteral("Bakiye Yükle"), .simge = Ikon{0xF35D, IkonStili::Dolu}});
        dugme_->setEylem(std::move(yukle));
    } else {
        dugme_ = new DpxDugme({.etiket = QStringLiteral("Seç"),
                               .simge = Ikon{0xF00C, IkonStili::Dolu},
                               .birincil = true,
                               .ipucu = bilinir ? QStringLiteral("Tutarı gösteren onay penceresi açılır")
                                                : QStringLiteral("Tutarı bilinmeyen teklif seçilemez")});
        // Without both conditions the button stays visible but gets no action, and for an unknown
        // total its tooltip says why.
        if (secilebilir && bilinir)
            dugme_->setEylem(std::move(sec));
    }
    // Both variants share this name, so code looking the button up has to tell them apart by other
    // means.
    dugme_->setObjectName(QStringLiteral("teklifDugmesi"));
    dikey->addWidget(dugme_, 0, Qt::AlignRight);
}

QLabel *glYazi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk) {
    QLabel *l = dpxDuzEtiket(metin);
    l->setFont(dpxYazi(boyut, agirlik));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

QLabel *glSarYazi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk) {
    QLabel *l = glYazi(metin, boyut, agirlik, renk);
    l->setWordWrap(true);
    return l;
}

// takeAt hands over the item, but deleting an item does not delete its widget, so the widget is
// dealt with first. deleteLater lets a widget be cleared from within its own signal, and hide
// takes it off the screen until the event loop gets to it. For a nested layout the item is the
// layout itself, so it is emptied by recursion before the final delete.
void glBosalt(QLayout *duzen) {
    while (QLayoutItem *o = duzen->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        if (QLayout *l = o->layout())
            glBosalt(l);
        delete o;
    }
}

// Only an http or https address with a host that siteAdresi also accepts is opened; a mailto: or
// file: link ends in the notice. Surrounding spaces are trimmed first, as strict parsing would
// otherwise be given them.
void glDisAc(QWidget *baglam, const QString &baglanti) {
    const QString b = baglanti.trimmed();
    const QUrl url(b, QUrl::StrictMode);
    const bool gecerli = url.isValid() &&
                         (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) &&
                         !url.host().isEmpty() && siteAdresi(b).has_value();
    if (gecerli) {
        siteyiAc(b);
        return;
    }
    // baglam may be null or hidden, for example when the screen was left meanwhile; the link is
    // then dropped without a notice.
    if (baglam && baglam->isVisible())
        dpxBildirim(baglam, QStringLiteral("Bağlantı açılamadı"), {.alt = b, .hata = true});
}

} // namespace tarvix
