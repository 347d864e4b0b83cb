/*
 * Runs the payment dialog: one window that shows a form, a waiting view, the sale's result or an
 * uncertain outcome, one at a time. The amounts, the mode and the outcome belong to the controller
 * d_; clicks and keys are passed to it, and its degisti signal brings ciz, which reads the state
 * afresh and fills the widgets. The widgets are therefore built in the constructor before the
 * first ciz. ksOdemeAl creates the window and ac waits for it to close, turning the closing value
 * into a text for the caller, a visit to the history or nothing. Moves of the focus are mostly put
 * off to the next turn of the event loop, when the new view is already showing.
 */
#include "app/ekranlar/kasa/odeme/kasa_odeme_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/ks_bekliyor.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_parcalari.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

constexpr Ikon kTamamSimgesi{0xF058, IkonStili::Dolu};    // circle-check
constexpr Ikon kUyariSimgesi{0xF071, IkonStili::Dolu};    // triangle-exclamation
constexpr Ikon kYaziciSimgesi{0xF02F, IkonStili::Dolu};   // print
constexpr Ikon kBelirsizSimgesi{0xF059, IkonStili::Dolu}; // circle-question

QLabel *yazi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust,
             bool sarar = false) {
    auto *e = dpxDuzEtiket(metin, ust);
    // Messages from the controller are shown through these labels too; as plain text, a "<" in
    // them appears as typed and is not read as markup.
    e->setTextFormat(Qt::PlainText);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setWordWrap(sarar);
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

// Replaces the label's whole style sheet, so it suits labels made by yazi but would strip the
// border and fill that formKur gives hata_.
void renkAyarla(QLabel *e, QRgb renk) {
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
}

// A box with a fill and a border, for the amount band, the warnings and the summary.
class Kutu : public QWidget {
public:
    Kutu(QRgb dolgu, QRgb kenar, QWidget *ust = nullptr) : QWidget(ust), dolgu_(dolgu), kenar_(kenar) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(QPen(QColor::fromRgba(kenar_), 1));
        ressam.setBrush(QColor::fromRgba(dolgu_));
        ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }

private:
    QRgb dolgu_, kenar_;
};

// Qt reports the main key as Return and the keypad's as Enter; both count.
bool enterMi(const QKeyEvent *olay) {
    return olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
}

} // namespace

// The sale's result. It holds the keyboard: the next scan's first character closes the window
// and goes on into the sale screen's reader field, so the cashier can scan straight away.
class KasaOdemePenceresi::SonucGorunumu : public QWidget {
public:
    // No parent goes to QWidget here: the layout of icerik_ adopts the view when the window adds
    // it. pencere_ is kept to reach the print function and to close the window.
    SonucGorunumu(KasaOdemePenceresi *pencere) : pencere_(pencere) {
        setObjectName(QStringLiteral("kasa-odeme-sonuc"));
        setFocusPolicy(Qt::StrongFocus);
        auto *d = dpxDikeyDuzen(this, 12);
        auto *ust = new QHBoxLayout;
        ust->setSpacing(10);
        ust->addWidget(new IkonEtiketi(kTamamSimgesi, 26, QColor::fromRgba(Tema::Palet::yesil600), this));
        baslik_ = yazi({}, 20, QFont::Bold, Tema::Palet::gri900, this);
        baslik_->setObjectName(QStringLiteral("kasa-sonuc-baslik"));
        ust->addWidget(baslik_, 1);
        d->addLayout(ust);
        fisNo_ = yazi({}, 13.5, QFont::Medium, Tema::Palet::gri600, this);
        fisNo_->setObjectName(QStringLiteral("kasa-fis-no"));
        d->addWidget(fisNo_);

        ozet_ = new Kutu(Tema::Palet::gri50, Tema::Palet::gri200, this);
        ozet_->setObjectName(QStringLiteral("kasa-sonuc-ozet"));
        ozetDizi_ = dpxDikeyDuzen(ozet_, 8, {16, 12, 16, 12});
        d->addWidget(ozet_);

        paraUstu_ = new Kutu(Tema::Palet::yesil50, Tema::Palet::yesil300, this);
        paraUstu_->setObjectName(QStringLiteral("kasa-para-ustu-bandi"));
        auto *pd = dpxDikeyDuzen(paraUstu_, 2, {16, 12, 16, 14});
        pd->addWidget(yazi(QStringLiteral("PARA ÜSTÜ"), 12.5, QFont::Bold, Tema::Palet::yesil700, paraUstu_));
        paraUstuTutari_ = yazi({}, 40, QFont::ExtraBold, Tema::Palet::yesil700, paraUstu_);
        paraUstuTutari_->setObjectName(QStringLiteral("kasa-para-ustu-tutari"));
        pd->addWidget(paraUstuTutari_);
        d->addWidget(paraUstu_);

        baski_ = new QWidget(this);
        baski_->setObjectName(QStringLiteral("kasa-baski-durumu"));
        auto *bd = dpxYatayDuzen(baski_, 8);
        baskiSimgesi_ = new IkonEtiketi(kYaziciSimgesi, 14, QColor::fromRgba(Tema::Palet::gri500), baski_);
        bd->addWidget(baskiSimgesi_, 0, Qt::AlignTop);
        baskiMetni_ = yazi({}, 13, QFont::Medium, Tema::Palet::gri500, baski_, true);
        baskiMetni_->setObjectName(QStringLiteral("kasa-baski-metni"));
        bd->addWidget(baskiMetni_, 1);
        d->addWidget(baski_);

        auto *dugmeler = new QHBoxLayout;
        dugmeler->setSpacing(10);
        // Neither button of this view takes the focus, so after a click on print the keyboard
        // stays where it was and the next scan can still close the window.
        auto *yazdir = new KasaOdemeDugmesi({QStringLiteral("Fişi yazdır"), QColor()}, this);
        yazdir->setObjectName(QStringLiteral("kasa-fisi-yazdir"));
        connect(yazdir, &QAbstractButton::clicked, this, [this] {
            // Looked up at the click; without a print function in the context the click does
            // nothing.
            if (const auto &yazdir = pencere_->d_->baglam().yazdir)
                yazdir();
        });
        dugmeler->addWidget(yazdir, 1);
        auto *yeni = new KasaOdemeDugmesi(
            {QStringLiteral("Yeni satış  ↵"), QColor::fromRgba(Tema::Palet::yesil600)}, this);
        yeni->setObjectName(QStringLiteral("kasa-yeni-satis"));
        connect(yeni, &QAbstractButton::clicked, this, [this] { pencere_->kapat(); });
        dugmeler->addWidget(yeni, 1);
        d->addSpacing(4);
        d->addLayout(dugmeler);
    }

    // The sale's part is rebuilt only when the result differs from the one drawn, while the
    // printer's line is refreshed on each call, since its text can change under the same result.
    // cizilen_ starts empty, so the first call draws in any case.
    void ayarla(const KasaSatisSonucu &s, const QString &baski) {
        if (s != cizilen_) {
            cizilen_ = s;
            baslik_->setText(s.tekrar ? QStringLiteral("Satış zaten kaydedilmişti")
                                      : QStringLiteral("Satış tamamlandı"));
            fisNo_->setText(QStringLiteral("Fiş No: ") + s.satisNo);
            fisNo_->setVisible(!s.satisNo.isEmpty());
            // The rows below are added afresh, so the old ones must go first or a second result
            // would be listed under the first.
            dpxDuzeniBosalt(ozetDizi_);
            // Plain labels: the window keeps its light colours whatever palette the screen has.
            auto satir = [this](const QString &etiket, const QString &deger, bool vurgulu) {
                auto *w = new QWidget(ozet_);
                auto *sd = dpxYatayDuzen(w);
                sd->addWidget(yazi(etiket, vurgulu ? 15 : 13.5, vurgulu ? QFont::Bold : QFont::Medium,
                                   vurgulu ? Tema::Palet::gri900 : Tema::Palet::gri500, w),
                              1);
                sd->addWidget(yazi(deger, vurgulu ? 15 : 13.5, vurgulu ? QFont::ExtraBold : QFont::DemiBold,
                                   Tema::Palet::gri900, w));
                ozetDizi_->addWidget(w);
            };
            satir(QStringLiteral("Toplam"), ksPara(s.toplam), true);
            // Discount, VAT and payment rows appear only when they have something to say; a
            // discount of 0 leaves no row.
            if (s.indirim > 0)
                satir(QStringLiteral("İndirim"), ksPara(s.indirim), false);
            if (s.kdv > 0)
                satir(QStringLiteral("KDV (dahil)"), ksPara(s.kdv), false);
            if (!s.odemeYontemi.trimmed().isEmpty())
                satir(QStringLiteral("Ödeme"), KsOdemeTipi::etiketi(s.odemeYontemi), false);
            // The green band is for money to hand back, so an exact payment, with a change of 0,
            // hides it.
            paraUstu_->setVisible(s.paraUstu > 0);
            paraUstuTutari_->setText(ksPara(s.paraUstu));
        }
        // A text beginning with "!" is a failure of the printer.
        const bool hata = baski.startsWith(QLatin1Char('!'));
        baski_->setVisible(!baski.isEmpty());
        // "!Kağıt bitti" is shown as "Kağıt bitti" in red with the warning icon; an empty text
        // hides the whole row.
        baskiMetni_->setText(hata ? baski.mid(1) : baski);
        renkAyarla(baskiMetni_, hata ? Tema::Palet::kirmizi600 : Tema::Palet::gri500);
        baskiSimgesi_->simgeAyarla(hata ? kUyariSimgesi : kYaziciSimgesi);
        baskiSimgesi_->renkAyarla(QColor::fromRgba(hata ? Tema::Palet::kirmizi600 : Tema::Palet::gri500));
    }

    // Enter, Esc and Space close; a printable character closes and is handed on; the rest is
    // ignored.
    static void tus(KasaOdemePenceresi *pencere, QKeyEvent *olay) {
        olay->accept();
        // Space has to be caught here: its code, 32, would pass the test for printable characters
        // below and be handed on as the start of a scan.
        if (enterMi(olay) || olay->key() == Qt::Key_Escape || olay->key() == Qt::Key_Space) {
            pencere->kapat();
            return;
        }
        const QString t = olay->text();
        // Codes up to 31 and 127 are control characters, and a bare Shift has no text, so none of
        // these close the window. An "8" (code 56) closes it and travels through kapat and ac to
        // the caller of ksOdemeAl.
        if (!t.isEmpty() && t.at(0).unicode() > 31 && t.at(0).unicode() != 127)
            pencere->kapat(t);
    }

protected:
    void keyPressEvent(QKeyEvent *olay) override { tus(pencere_, olay); }

private:
    KasaOdemePenceresi *pencere_;
    // The result now on screen, compared in ayarla; empty until the first one is drawn.
    std::optional<KasaSatisSonucu> cizilen_;
    QLabel *baslik_, *fisNo_;
    QWidget *ozet_;
    QVBoxLayout *ozetDizi_;
    QWidget *paraUstu_;
    QLabel *paraUstuTutari_;
    QWidget *baski_;
    IkonEtiketi *baskiSimgesi_;
    QLabel *baskiMetni_;
};

// The controller is a child of the window and is destroyed with it. Context and clock are moved
// into it, so later reads of the context go through d_->baglam().
KasaOdemePenceresi::KasaOdemePenceresi(KasaOdemeBaglami baglam, KsAnSaati saat, QWidget *ust)
    : QWidget(ust), d_(new KasaOdemeDenetleyici(std::move(baglam), std::move(saat), this)) {
    setObjectName(QStringLiteral("kasa-odeme-penceresi"));
    // A click on an empty spot gives the keyboard to the window itself, where keyPressEvent knows
    // the function keys; Tab does not stop on it.
    setFocusPolicy(Qt::ClickFocus);
    setMaximumWidth(kGenislik);

    auto *dis = dpxDikeyDuzen(this, 0, {2, 6, 2, 6});
    kaydirma_ = dpxDikeyKaydirma(this);
    kaydirma_->setFocusPolicy(Qt::NoFocus);
    kaydirma_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    kaydirma_->viewport()->setAutoFillBackground(false);
    // Created without a parent; setWidget below hands it to the scroll area. It must exist before
    // formKur and belirsizKur, which make their views its children.
    icerik_ = new QWidget;
    icerik_->setObjectName(QStringLiteral("kasa-odeme-icerik"));
    auto *d = dpxDikeyDuzen(icerik_, 0, {22, 14, 22, 20});
    form_ = formKur();
    d->addWidget(form_);
    bekliyor_ = new KsBekliyor(1, icerik_);
    bekliyor_->setObjectName(QStringLiteral("kasa-odeme-bekliyor"));
    d->addWidget(bekliyor_);
    sonuc_ = new SonucGorunumu(this);
    d->addWidget(sonuc_);
    belirsiz_ = belirsizKur();
    d->addWidget(belirsiz_);
    d->addStretch(1);
    kaydirma_->setWidget(icerik_);
    // Must follow setWidget, which switches the fill on; otherwise the content would cover the
    // rounded white box that paintEvent draws.
    icerik_->setAutoFillBackground(false);
    // Layout requests of the content are watched in eventFilter to let the dialog follow its
    // height.
    icerik_->installEventFilter(this);
    dis->addWidget(kaydirma_);

    connect(d_, &KasaOdemeDenetleyici::degisti, this, &KasaOdemePenceresi::ciz);
    connect(d_, &KasaOdemeDenetleyici::odakIstendi, this, &KasaOdemePenceresi::odakSonra);
    // Drawn once by hand, so that the window opens filled in without waiting for a first signal.
    ciz();
    odakSonra();
}

KasaOdemePenceresi::~KasaOdemePenceresi() {
    // The controller outlives this part of the window as a child: nothing it still signals may
    // reach a window half taken down.
    disconnect(d_, nullptr, this, nullptr);
}

// Opens the window as a dialog and resumes once it has closed. The type of the closing value tells
// the ways apart: a bool comes from gecmiseBak, a text from a key typed on the result, and an
// invalid value from a plain close. A null window ends at once with nothing.
QCoro::Task<std::optional<QString>> KasaOdemePenceresi::ac(QWidget *baglam, KasaOdemePenceresi *pencere) {
    if (!pencere)
        co_return std::nullopt;
    // The closing check below can be asked when the window is already gone; the pointer is then
    // null and closing is allowed.
    QPointer<KasaOdemePenceresi> p(pencere);
    // Copied before the wait, because the window and its controller may no longer exist when the
    // history is to be opened.
    std::function<QCoro::Task<>()> gecmis = pencere->d_->baglam().gecmisAc;
    DpxDiyalogAyari ayar;
    // A stray click beside the box must not throw away a payment being entered.
    ayar.disariTiklaKapatir = false;
    ayar.kapatmaIzni = [p] {
        return !p || p->kapatilabilir();
    };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, ayar);
    // "Fiş geçmişine bak" closes with true: the history opens once the window is gone.
    if (sonuc.typeId() == QMetaType::Bool) {
        if (sonuc.toBool() && gecmis)
            co_await gecmis();
        co_return std::nullopt;
    }
    // An empty text counts as none, so a caller that gets a value gets at least one character.
    if (sonuc.typeId() == QMetaType::QString && !sonuc.toString().isEmpty())
        co_return sonuc.toString();
    co_return std::nullopt;
}

// Takes one payment from start to end. Without a widget to open over, no window is created and the
// result is empty; otherwise a text comes back only when the cashier typed or scanned on the
// result view.
QCoro::Task<std::optional<QString>> ksOdemeAl(QWidget *baglam, KasaOdemeBaglami b) {
    if (!baglam)
        co_return std::nullopt;
    auto *pencere = new KasaOdemePenceresi(std::move(b));
    std::optional<QString> sonuc = co_await KasaOdemePenceresi::ac(baglam, pencere);
    co_return sonuc;
}

// ---- Building ----

QWidget *KasaOdemePenceresi::formKur() {
    auto *f = new QWidget(icerik_);
    f->setObjectName(QStringLiteral("kasa-odeme-form"));
    auto *d = dpxDikeyDuzen(f, 14);

    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(8);
    auto *b = yazi(QStringLiteral("Ödeme al"), 18, QFont::Bold, Tema::Palet::gri900, f);
    b->setObjectName(QStringLiteral("kasa-odeme-baslik"));
    baslik->addWidget(b, 1);
    auto *kapat = new DpxKapatDugmesi({.bicim = DpxKapatDugmesi::Bicim::kare,
                                       .ipucu = QStringLiteral("Vazgeç (Esc)"),
                                       .erisimAdi = QStringLiteral("Vazgeç")},
                                      f);
    kapat->setObjectName(QStringLiteral("kasa-odeme-kapat"));
    // The cross only asks: kapatIste lets the controller refuse while closing is not allowed.
    connect(kapat, &QAbstractButton::clicked, this, &KasaOdemePenceresi::kapatIste);
    kapatDugmesi_ = kapat;
    baslik->addWidget(kapat);
    d->addLayout(baslik);

    auto *bant = new Kutu(Tema::Palet::gri50, Tema::Palet::gri200, f);
    bant->setObjectName(QStringLiteral("kasa-odenecek-bandi"));
    auto *bd = dpxDikeyDuzen(bant, 2, {16, 12, 16, 12});
    odenecekEtiketi_ = yazi({}, 12, QFont::Bold, Tema::Palet::gri500, bant);
    odenecekEtiketi_->setObjectName(QStringLiteral("kasa-odenecek-etiketi"));
    bd->addWidget(odenecekEtiketi_);
    odenecek_ = yazi({}, 34, QFont::ExtraBold, Tema::Palet::gri900, bant);
    odenecek_->setObjectName(QStringLiteral("kasa-odenecek"));
    bd->addWidget(odenecek_);
    tahminNotu_ = yazi(QStringLiteral("Kesin tutarı satış sırasında sunucu hesaplar."), 12, QFont::Normal,
                       Tema::Palet::gri500, bant, true);
    tahminNotu_->setObjectName(QStringLiteral("kasa-tahmin-notu"));
    bd->addWidget(tahminNotu_);
    d->addWidget(bant);

    auto *cipler = new QGridLayout;
    cipler->setHorizontalSpacing(8);
    cipler->setVerticalSpacing(8);
    // The order must match sira in formuCiz, which marks the chosen chip by its index. The key
    // names are only shown on the chips; keyPressEvent has to map F1 to F3 to the same modes.
    const struct {
        KasaOdemeKipi kip;
        const char *ad;
        QString etiket;
        QString tus;
    } kipler[] = {
        {KasaOdemeKipi::nakit, "nakit", QStringLiteral("Nakit"), QStringLiteral("F1")},
        {KasaOdemeKipi::kart, "kart", QStringLiteral("Kart"), QStringLiteral("F2")},
        {KasaOdemeKipi::parcali, "parcali", QStringLiteral("Nakit + Kart"), QStringLiteral("F3")},
        {KasaOdemeKipi::yemek, "yemek", QStringLiteral("Yemek Kartı"), {}},
        {KasaOdemeKipi::havale, "havale", QStringLiteral("Havale/EFT"), {}},
        {KasaOdemeKipi::diger, "diger", QStringLiteral("Diğer"), {}},
    };
    int i = 0;
    for (const auto &k : kipler) {
        auto *c = new KasaOdemeCipi(k.etiket, k.tus, f);
        c->setObjectName(QStringLiteral("kasa-kip-") + QLatin1String(k.ad));
        c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Copied out of the array, which is gone by the time a chip is clicked.
        const KasaOdemeKipi kip = k.kip;
        connect(c, &QAbstractButton::clicked, this, [this, kip] { kipSec(kip); });
        // Three chips to a row: index 2 lands in row 0, column 2, and index 3 in row 1, column 0.
        cipler->addWidget(c, i / 3, i % 3);
        cipler_ << c;
        ++i;
    }
    d->addLayout(cipler);

    // Cash: what was handed over, the quick amounts, the change.
    nakitBolumu_ = new QWidget(f);
    auto *nd = dpxDikeyDuzen(nakitBolumu_, 8);
    nd->addWidget(
        yazi(QStringLiteral("Alınan para"), 13, QFont::DemiBold, Tema::Palet::gri700, nakitBolumu_));
    // No hint text is given here, because formuCiz puts the amount due there at each redraw.
    alinanAlani_ = tutarAlani(QStringLiteral("kasa-alinan"), {}, KasaOdemeAlani::alinan);
    alinanAlani_->setParent(nakitBolumu_);
    alinanAlani_->alan()->setProperty("dpxIlkOdak", true);
    nd->addWidget(alinanAlani_);
    // Stays empty until hizliTutarlariKur fills it from the controller's list.
    hizliSatiri_ = new QHBoxLayout;
    hizliSatiri_->setSpacing(6);
    nd->addLayout(hizliSatiri_);
    auto *pu = new QHBoxLayout;
    paraUstuEtiketi_ = yazi({}, 14, QFont::DemiBold, Tema::Palet::gri600, nakitBolumu_);
    pu->addWidget(paraUstuEtiketi_, 1);
    paraUstu_ = yazi({}, 20, QFont::Bold, Tema::Palet::gri900, nakitBolumu_);
    paraUstu_->setObjectName(QStringLiteral("kasa-para-ustu"));
    pu->addWidget(paraUstu_);
    nd->addSpacing(2);
    nd->addLayout(pu);
    d->addWidget(nakitBolumu_);

    // Split: the cash part and the card part side by side.
    parcaliBolumu_ = new QWidget(f);
    auto *pd = dpxYatayDuzen(parcaliBolumu_, 12);
    auto sutun = [this](const QString &etiket, DpxGirdi *alan) {
        auto *s = new QVBoxLayout;
        s->setSpacing(8);
        s->addWidget(yazi(etiket, 13, QFont::DemiBold, Tema::Palet::gri700, parcaliBolumu_));
        alan->setParent(parcaliBolumu_);
        s->addWidget(alan);
        return s;
    };
    nakitAlani_ =
        tutarAlani(QStringLiteral("kasa-parcali-nakit"), QStringLiteral("0,00"), KasaOdemeAlani::nakit);
    kartAlani_ =
        tutarAlani(QStringLiteral("kasa-parcali-kart"), QStringLiteral("0,00"), KasaOdemeAlani::kart);
    pd->addLayout(sutun(QStringLiteral("Nakit"), nakitAlani_), 1);
    pd->addLayout(sutun(QStringLiteral("Kart"), kartAlani_), 1);
    d->addWidget(parcaliBolumu_);

    // The card charge made for an amount the server refused.
    posKutusu_ = new Kutu(Tema::Palet::amber50, Tema::Palet::amber200, f);
    posKutusu_->setObjectName(QStringLiteral("kasa-pos-uyari"));
    auto *kd = dpxDikeyDuzen(posKutusu_, 8, {14, 12, 14, 12});
    auto *pb = new QHBoxLayout;
    pb->setSpacing(8);
    pb->addWidget(new IkonEtiketi(kUyariSimgesi, 15, QColor::fromRgba(Tema::Palet::amber600), posKutusu_), 0,
                  Qt::AlignTop);
    posBaslik_ = yazi({}, 14, QFont::Bold, Tema::Palet::amber700, posKutusu_, true);
    posBaslik_->setObjectName(QStringLiteral("kasa-pos-baslik"));
    pb->addWidget(posBaslik_, 1);
    kd->addLayout(pb);
    posMetin_ = yazi({}, 13, QFont::Medium, Tema::Palet::gri800, posKutusu_, true);
    posMetin_->setObjectName(QStringLiteral("kasa-pos-metin"));
    kd->addWidget(posMetin_);
    auto *pdu = new QHBoxLayout;
    pdu->setSpacing(8);
    // This button can take the focus while its neighbour cannot: once the warning has the
    // keyboard, Enter presses "Vazgeç" and does not complete the sale.
    auto *vazgec = new KasaOdemeDugmesi({QStringLiteral("Vazgeç"), QColor(), {}, 13.5, 38, true}, posKutusu_);
    vazgec->setObjectName(QStringLiteral("kasa-pos-vazgec"));
    connect(vazgec, &QAbstractButton::clicked, this, &KasaOdemePenceresi::kapatIste);
    posVazgec_ = vazgec;
    pdu->addWidget(vazgec);
    auto *duzeltildi = new KasaOdemeDugmesi(
        {QStringLiteral("POS düzeltildi, tamamla"), QColor::fromRgba(Tema::Palet::amber600), {}, 13.5, 38},
        posKutusu_);
    duzeltildi->setObjectName(QStringLiteral("kasa-pos-tamamla"));
    // Only this button passes true; tamamla_ and F10 call onayla with its default.
    connect(duzeltildi, &QAbstractButton::clicked, this, [this] { onayTakip(d_->onayla(true)); });
    pdu->addWidget(duzeltildi, 1);
    kd->addLayout(pdu);
    d->addWidget(posKutusu_);

    bilgi_ = yazi({}, 13.5, QFont::Medium, Tema::Palet::gri700, f, true);
    bilgi_->setObjectName(QStringLiteral("kasa-odeme-bilgi"));
    d->addWidget(bilgi_);

    hata_ = yazi({}, 13, QFont::Medium, Tema::Palet::kirmizi700, f, true);
    hata_->setObjectName(QStringLiteral("kasa-odeme-hata"));
    hata_->setContentsMargins(12, 10, 12, 10);
    // Replaces the colour set by yazi with a full box. The QLabel selector keeps the border on the
    // label and off children of other types.
    hata_->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: 10px; }")
            .arg(Tema::stilRengi(Tema::Palet::kirmizi700), Tema::stilRengi(Tema::Palet::kirmizi50),
                 Tema::stilRengi(Tema::Palet::kirmizi200)));
    d->addWidget(hata_);

    tutarDogru_ = new KasaOdemeDugmesi(
        {QStringLiteral("Tutar doğru, tamamla"), QColor::fromRgba(Tema::Palet::amber600), {}, 14, 42}, f);
    tutarDogru_->setObjectName(QStringLiteral("kasa-tutar-dogru"));
    // A confirmation of its own in the controller, apart from onayla; the button is shown only
    // while the state's tutarDogru is set.
    connect(tutarDogru_, &QAbstractButton::clicked, this, [this] { onayTakip(d_->yuksekOnayla()); });
    d->addWidget(tutarDogru_);

    tamamla_ =
        new KasaOdemeDugmesi({QStringLiteral("Satışı tamamla"), QColor::fromRgba(Tema::Palet::yesil600),
                              QStringLiteral("Enter"), 16, 52},
                             f);
    tamamla_->setObjectName(QStringLiteral("kasa-tamamla"));
    // A click calls onayla directly. The Enter named on the button takes another way, through
    // enter(), where the controller can tell a cashier's Enter from a scanner's.
    connect(tamamla_, &QAbstractButton::clicked, this, [this] { onayTakip(d_->onayla()); });
    d->addWidget(tamamla_);
    return f;
}

// Builds the view for a sale whose outcome is not known. Only the retry button can take the focus,
// so Enter there repeats the same operation, while leaving or opening the history needs a click
// or, for leaving, Esc.
QWidget *KasaOdemePenceresi::belirsizKur() {
    auto *w = new QWidget(icerik_);
    w->setObjectName(QStringLiteral("kasa-odeme-belirsiz"));
    auto *d = dpxDikeyDuzen(w, 12);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(10);
    ust->addWidget(new IkonEtiketi(kBelirsizSimgesi, 24, QColor::fromRgba(Tema::Palet::amber600), w));
    ust->addWidget(yazi(QStringLiteral("Satışın sonucu belirsiz"), 19, QFont::Bold, Tema::Palet::gri900, w),
                   1);
    d->addLayout(ust);
    belirsizMesaj_ = yazi({}, 13.5, QFont::Medium, Tema::Palet::gri700, w, true);
    belirsizMesaj_->setObjectName(QStringLiteral("kasa-belirsiz-mesaj"));
    d->addWidget(belirsizMesaj_);
    islemNo_ = yazi({}, 13, QFont::DemiBold, Tema::Palet::gri500, w);
    islemNo_->setObjectName(QStringLiteral("kasa-islem-no"));
    d->addWidget(islemNo_);
    d->addSpacing(4);
    tekrarDene_ = new KasaOdemeDugmesi({QStringLiteral("Aynı işlemle tekrar dene"),
                                        QColor::fromRgba(Tema::Palet::mavi600),
                                        {},
                                        15,
                                        48,
                                        true},
                                       w);
    tekrarDene_->setObjectName(QStringLiteral("kasa-ayni-islemle"));
    // Goes straight to the controller; the change of view comes back through degisti.
    connect(tekrarDene_, &QAbstractButton::clicked, d_, &KasaOdemeDenetleyici::tekrarDene);
    d->addWidget(tekrarDene_);
    auto *alt = new QHBoxLayout;
    alt->setSpacing(10);
    auto *gecmis = new KasaOdemeDugmesi({QStringLiteral("Fiş geçmişine bak"), QColor()}, w);
    gecmis->setObjectName(QStringLiteral("kasa-gecmise-bak"));
    connect(gecmis, &QAbstractButton::clicked, this, &KasaOdemePenceresi::gecmiseBak);
    alt->addWidget(gecmis, 1);
    belirsizKapat_ = new KasaOdemeDugmesi({QStringLiteral("Kapat"), QColor()}, w);
    belirsizKapat_->setObjectName(QStringLiteral("kasa-belirsiz-kapat"));
    connect(belirsizKapat_, &QAbstractButton::clicked, this, &KasaOdemePenceresi::kapatIste);
    alt->addWidget(belirsizKapat_, 1);
    d->addLayout(alt);
    return w;
}

// Makes one amount field; tur tells the controller which of the three amounts an edit belongs to.
// The field is returned without a parent, which the caller has to set.
DpxGirdi *KasaOdemePenceresi::tutarAlani(const QString &ad, const QString &ipucu, KasaOdemeAlani tur) {
    DpxGirdi::Ayar g;
    g.ipucu = ipucu;
    // The Enter that ends a scan must not complete the sale: the controller knows.
    g.enter = [this] {
        onayTakip(d_->enter());
    };
    g.stil = DpxGirdiYazisi{dpxYazi(20, QFont::Bold), QColor::fromRgba(Tema::Palet::gri900)};
    auto *birim = yazi(QStringLiteral("₺"), 16, QFont::DemiBold, Tema::Palet::gri500, nullptr);
    g.sonEk = birim;
    auto *alan = new DpxGirdi(g);
    alan->setObjectName(ad);
    alan->alan()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // textEdited is sent for the user's edits but not for text set by code, so the controller's
    // corrections do not come back as new edits.
    connect(alan->alan(), &QLineEdit::textEdited, this,
            [this, alan, tur](const QString &yeni) { alanDuzenlendi(alan, tur, yeni); });
    return alan;
}

// Rebuilds the row of quick amounts and remembers the list it was built from, which lets formuCiz
// leave the buttons alone while the list stays the same.
void KasaOdemePenceresi::hizliTutarlariKur(const QList<KasaHizliTutar> &tutarlar) {
    hizliCizilen_ = tutarlar;
    dpxDuzeniBosalt(hizliSatiri_);
    for (int i = 0; i < tutarlar.size(); ++i) {
        // Each button keeps its own copy of the amount, since the list may be replaced later.
        const double x = tutarlar.at(i).tutar;
        auto *d = new KasaOdemeDugmesi({tutarlar.at(i).etiket, QColor(), {}, 13.5, 38}, nakitBolumu_);
        d->setObjectName(QStringLiteral("kasa-hizli-%1").arg(i));
        connect(d, &QAbstractButton::clicked, this, [this, x] {
            d_->hizliSec(x);
            // Back to the cash field, so that the amount can be corrected or Enter pressed right
            // away.
            alinanAlani_->alan()->setFocus(Qt::OtherFocusReason);
        });
        hizliSatiri_->addWidget(d, 1);
    }
}

// ---- Drawing ----

double KasaOdemePenceresi::tutar() const {
    return d_->tutar();
}

bool KasaOdemePenceresi::tahmini() const {
    return d_->tahmini();
}

// The one question behind the dialog's closing check, kapatIste and gecmiseBak, so these agree on
// when the window may go.
bool KasaOdemePenceresi::kapatilabilir() const {
    return d_->kapatilabilir();
}

bool KasaOdemePenceresi::posUyarisiGorunur() const {
    return d_->posUyarisiGorunur();
}

void KasaOdemePenceresi::kipSec(KasaOdemeKipi kip) {
    // The mode is set first, because odakla asks the controller for the mode to find the field to
    // focus.
    d_->kipSec(kip);
    odakla();
}

// Passes an edit to the controller and shows what it kept, with the cursor where the cashier was
// typing. If "1x2" with the cursor at 2 comes back as "12", one character was dropped and the
// cursor goes to 2 - 1 = 1.
void KasaOdemePenceresi::alanDuzenlendi(DpxGirdi *alan, KasaOdemeAlani tur, const QString &yeni) {
    QLineEdit *e = alan->alan();
    // Read before the controller is called, since its redraw may set the text and move the cursor.
    const qsizetype imlec = e->cursorPosition();
    // The controller redraws: the field then holds what it kept, with the cursor at its end.
    const QString temiz = d_->alanDuzenlendi(tur, yeni);
    if (temiz != yeni) {
        if (e->text() != temiz)
            e->setText(temiz);
        // The clamp keeps the position inside the new text when more was dropped than stood before
        // the cursor, or when the text grew.
        e->setCursorPosition(
            int(std::clamp<qsizetype>(imlec - (yeni.size() - temiz.size()), 0, temiz.size())));
    }
}

// Follows up an attempt to complete the sale. Only the card warning needs a step here: "Vazgeç"
// gets the keyboard, so a second hurried Enter cancels and does not confirm.
void KasaOdemePenceresi::onayTakip(KasaOdemeDenetleyici::Onay onay) {
    if (onay == KasaOdemeDenetleyici::Onay::posUyarisi)
        posVazgec_->setFocus(Qt::OtherFocusReason);
}

void KasaOdemePenceresi::ciz() {
    const KasaOdemeDurumu d = d_->durum();
    const Gorunum yeni = d.gorunum;
    // Compared before gorunum_ is overwritten; the focus below depends on it.
    const bool degisti = yeni != gorunum_;
    gorunum_ = yeni;
    form_->setVisible(yeni == Gorunum::form);
    bekliyor_->setVisible(yeni == Gorunum::bekliyor);
    sonuc_->setVisible(yeni == Gorunum::sonuc);
    belirsiz_->setVisible(yeni == Gorunum::belirsiz);
    switch (yeni) {
    case Gorunum::form:
        formuCiz(d);
        break;
    case Gorunum::bekliyor:
        bekliyor_->denemeAyarla(d.deneme);
        break;
    case Gorunum::sonuc:
        // The controller must have set sonuc whenever it reports this view, as the value is read
        // without a check.
        sonuc_->ayarla(*d.sonuc, d.baski);
        break;
    case Gorunum::belirsiz:
        belirsiziCiz(d);
        break;
    }
    // The focus moves only when the view changes; on each redraw it would be pulled away while the
    // cashier types. While waiting, the window itself takes the keyboard, and if it still has it
    // when the result appears, keyPressEvent passes the keys to SonucGorunumu::tus.
    if (degisti) {
        if (yeni == Gorunum::form || yeni == Gorunum::belirsiz)
            odakSonra();
        else if (yeni == Gorunum::bekliyor)
            setFocus(Qt::OtherFocusReason);
    }
}

namespace {

// A field shows the controller's text; the cashier's own edits are already there.
void metinKoy(DpxGirdi *alan, const QString &metin) {
    // Writing an equal text again would send the cursor to the end at each redraw.
    if (alan->metin() != metin)
        alan->setMetin(metin);
}

} // namespace

// Fills the form from the state. Fields of hidden modes are filled as well, so a change of mode
// shows current texts at once.
void KasaOdemePenceresi::formuCiz(const KasaOdemeDurumu &d) {
    odenecekEtiketi_->setText(d.tahmini ? QStringLiteral("ÖDENECEK (TAHMİNİ)") : QStringLiteral("ÖDENECEK"));
    tahminNotu_->setVisible(d.tahmini);
    odenecek_->setText(ksPara(d.tutar));
    // Same order as kipler in formKur: index 2 is the split chip in both. A chip added there needs
    // its entry here, or the loop reads past the end of this array.
    const KasaOdemeKipi sira[] = {KasaOdemeKipi::nakit, KasaOdemeKipi::kart,   KasaOdemeKipi::parcali,
                                  KasaOdemeKipi::yemek, KasaOdemeKipi::havale, KasaOdemeKipi::diger};
    for (int i = 0; i < cipler_.size(); ++i)
        cipler_.at(i)->seciliAyarla(sira[i] == d.kip);
    kapatDugmesi_->setEnabled(d.kapatilabilir);

    nakitBolumu_->setVisible(d.kip == KasaOdemeKipi::nakit);
    parcaliBolumu_->setVisible(d.kip == KasaOdemeKipi::parcali);
    metinKoy(alinanAlani_, d.alinan);
    metinKoy(nakitAlani_, d.nakit);
    metinKoy(kartAlani_, d.kart);
    alinanAlani_->setIpucu(ksSayi(d.tutar));
    // Rebuilt only for a new list, as this runs on each change of the state, typing included.
    if (hizliCizilen_ != d.hizli)
        hizliTutarlariKur(d.hizli);
    paraUstuEtiketi_->setText(d.tahmini ? QStringLiteral("Para üstü (tahmini)")
                                        : QStringLiteral("Para üstü"));
    paraUstu_->setText(d.paraUstu);

    posKutusu_->setVisible(d.pos.has_value());
    // Title and text exist only along with the warning; without one the box is hidden and keeps
    // its old texts.
    if (d.pos) {
        posBaslik_->setText(d.pos->baslik);
        posMetin_->setText(d.pos->metin);
    }
    bilgi_->setText(d.bilgi);
    // Hidden when empty, like the error below, so that no blank line or empty red box is left in
    // the form.
    bilgi_->setVisible(!d.bilgi.isEmpty());
    hata_->setText(d.hata);
    hata_->setVisible(!d.hata.isEmpty());
    tutarDogru_->setVisible(d.tutarDogru);
    tamamla_->setEnabled(d.tamamlanabilir);
}

// The operation number's row disappears when there is no number. The history button is not greyed
// while a question is running; gecmiseBak asks kapatilabilir itself.
void KasaOdemePenceresi::belirsiziCiz(const KasaOdemeDurumu &d) {
    belirsizMesaj_->setText(d.belirsizMesaj);
    islemNo_->setText(QStringLiteral("İşlem no: ") + d.islemNo);
    islemNo_->setVisible(!d.islemNo.isEmpty());
    // While the sale screen asks the server, nothing here may start another request or close.
    tekrarDene_->setEnabled(!d.soruyor);
    belirsizKapat_->setEnabled(!d.soruyor);
}

// Closes with the text to hand on, or with an invalid value when there is none, which ac turns
// into an empty result. It does not ask kapatilabilir itself; kapatIste is the way in for a close
// that may be refused.
void KasaOdemePenceresi::kapat(const std::optional<QString> &metin) {
    dpxDiyalogKapat(this, metin ? QVariant(*metin) : QVariant());
}

void KasaOdemePenceresi::kapatIste() {
    if (kapatilabilir())
        kapat();
}

void KasaOdemePenceresi::gecmiseBak() {
    // The value must be a bool: ac recognises the wish for the history by that type.
    if (kapatilabilir())
        dpxDiyalogKapat(this, QVariant(true));
}

// Gives the keyboard to the part that needs it in the current view. A card warning comes before
// the mode's field, and modes without a field leave it with the window, so that Enter and the
// function keys reach keyPressEvent.
void KasaOdemePenceresi::odakla() {
    switch (gorunum_) {
    case Gorunum::form:
        if (posUyarisiGorunur())
            posVazgec_->setFocus(Qt::OtherFocusReason);
        else if (d_->kip() == KasaOdemeKipi::nakit)
            alinanAlani_->alan()->setFocus(Qt::OtherFocusReason);
        else if (d_->kip() == KasaOdemeKipi::parcali)
            nakitAlani_->alan()->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
        break;
    case Gorunum::bekliyor:
        setFocus(Qt::OtherFocusReason);
        break;
    case Gorunum::sonuc:
        sonuc_->setFocus(Qt::OtherFocusReason);
        break;
    case Gorunum::belirsiz:
        tekrarDene_->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void KasaOdemePenceresi::odakSonra() {
    // Runs after the current event, when the views have been switched. With this as its context,
    // the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { odakla(); });
}

// ---- Events ----

QSize KasaOdemePenceresi::sizeHint() const {
    // Wrapped messages grow taller as the width shrinks, so the height is asked for the real
    // width: kGenislik less the 2 px margins of the outer layout on each side. Of the 14 added
    // below, 12 are its margins of 6 above and 6 below.
    const int h =
        icerik_->hasHeightForWidth() ? icerik_->heightForWidth(kGenislik - 4) : icerik_->sizeHint().height();
    return {kGenislik, h + 14};
}

QSize KasaOdemePenceresi::minimumSizeHint() const {
    // Far smaller than the content: on a low screen the box may shrink and the scroll area takes
    // over.
    return {320, 160};
}

bool KasaOdemePenceresi::event(QEvent *olay) {
    // Once this event is accepted, Qt delivers the key as an ordinary key press, which is how F1
    // to F3 and F10 arrive at keyPressEvent.
    if (olay->type() == QEvent::ShortcutOverride) {
        // No shortcut of the sale screen beneath fires while the window is open.
        olay->accept();
        return true;
    }
    return QWidget::event(olay);
}

bool KasaOdemePenceresi::eventFilter(QObject *nesne, QEvent *olay) {
    // The content's layout changed (a view, a mode, a message): once it is laid out, the box
    // may need another height.
    if (nesne == icerik_ && olay->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &KasaOdemePenceresi::boyutDenetle, Qt::QueuedConnection);
    // The event is only watched, not swallowed; the content still has to lay itself out on it.
    return QWidget::eventFilter(nesne, olay);
}

void KasaOdemePenceresi::boyutDenetle() {
    const int h = sizeHint().height();
    // An unchanged height ends it here, so repeated layout requests do not make the dialog place
    // its box again and again.
    if (h == sonYukseklik_)
        return;
    sonYukseklik_ = h;
    updateGeometry();
    // The dialog's frame places its box anew on this event.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void KasaOdemePenceresi::keyPressEvent(QKeyEvent *olay) {
    // Accepted before anything else, so that keys without a meaning here do not travel on to the
    // widgets beneath.
    olay->accept();
    // Has to come before the Esc test: on the result, Esc closes through tus without asking
    // whether closing is allowed.
    if (gorunum_ == Gorunum::sonuc) {
        SonucGorunumu::tus(this, olay);
        return;
    }
    if (olay->key() == Qt::Key_Escape) {
        kapatIste();
        return;
    }
    // Esc is the one key that works while waiting or in the uncertain view. On the form,
    // combinations with Ctrl or Alt are dropped, so Alt+F1 does not change the mode.
    if (gorunum_ != Gorunum::form || olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return;
    switch (olay->key()) {
    case Qt::Key_F1:
        kipSec(KasaOdemeKipi::nakit);
        break;
    case Qt::Key_F2:
        kipSec(KasaOdemeKipi::kart);
        break;
    case Qt::Key_F3:
        kipSec(KasaOdemeKipi::parcali);
        break;
    // F10 completes directly, while Enter below goes through the controller's enter(), because a
    // scan also ends with Enter.
    case Qt::Key_F10:
        onayTakip(d_->onayla());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onayTakip(d_->enter());
        break;
    default:
        break;
    }
}

void KasaOdemePenceresi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // The scroll area and the content are transparent, so this white rounded box is the background
    // that shows behind them.
    ressam.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
    ressam.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

} // namespace tarvix
