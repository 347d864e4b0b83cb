/*
 * Draws one till's day end and passes clicks and typed text on to a KasaGunSonuDenetleyici, which
 * holds the figures and runs the close. The widgets are built once in kur(). From then on yenile()
 * reads the controller and the user's rights again on each change signal, picks one of four
 * stacked pages and sets texts, colours, visibility and enabled states. Field text flows the other
 * way, through textChanged into the controller, which asks back through two callbacks for the
 * confirmation and the toasts. Tiles, user rows and the closed card are rebuilt only when their
 * data differs from what was last drawn. The controller must exist before kur() and be gone before
 * the widgets.
 */
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/ekranlar/kasa/ks_diyaloglar.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/ekranlar/kasa/ks_satir.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr QRgb kGri = Tema::Palet::gri500;
constexpr QRgb kKoyu = Tema::Palet::gri900;
constexpr QRgb kAmber = Tema::Palet::amber700;
constexpr QRgb kMavi = Tema::Palet::mavi600;
// The whole style sheet of a plain label, with the colour as its only part. etiket() and renkVer()
// share it, so a recoloured label looks just like one created in that colour.
const QString kDegisenRenk = QStringLiteral("color: %1;");

// Gives "#rrggbb" for a style sheet. The alpha byte is dropped on the way, so a translucent colour
// needs another route, as farkPaneli() takes for its background.
QString renkCss(QRgb r) {
    return QColor::fromRgb(r).name();
}

// Size and weight go through the font and only the colour through the style sheet, so renkVer()
// can change the colour later without touching the font. Wrapping is on by default; callers that
// need a single line turn it off afterwards.
QLabel *etiket(const QString &metin, QRgb renk, qreal boy, bool kalin, QWidget *ust) {
    auto *e = dpxDuzEtiket(metin, ust);
    QFont f = e->font();
    f.setPointSizeF(boy);
    f.setBold(kalin);
    e->setFont(f);
    e->setStyleSheet(kDegisenRenk.arg(renkCss(renk)));
    e->setWordWrap(true);
    return e;
}

// Replaces the label's entire style sheet, so it suits only labels whose sheet holds nothing but
// the colour. On belirsiz_ it would wipe out the background, border and padding.
void renkVer(QLabel *e, QRgb renk) {
    e->setStyleSheet(kDegisenRenk.arg(renkCss(renk)));
}

// A light card with a thin border, as the till windows draw theirs.
QFrame *kart(const QString &ad, QWidget *ust) {
    auto *k = new QFrame(ust);
    k->setObjectName(ad);
    // The rule is bound to the object name, so the frame's border and background don't spread to
    // the frames and labels inside. Renaming the card later would leave it without its look.
    k->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }")
            .arg(ad, Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri200)));
    return k;
}

// A figure: an icon, a small label and a bold value.
QWidget *karo(Ikon simge, const QString &ad, const QString &deger, QWidget *ust) {
    auto *k = new QFrame(ust);
    k->setObjectName(QStringLiteral("karo"));
    k->setStyleSheet(
        QStringLiteral("QFrame#karo { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(Tema::Palet::gri50), Tema::stilRengi(Tema::Palet::gri200)));
    // Keeps a tile with a short value, such as a sale count of 3, from shrinking below the others.
    // There is no upper limit, and with wrapping off a long amount widens its tile instead of
    // breaking.
    k->setMinimumWidth(150);
    auto *dizi = dpxYatayDuzen(k, 10, {12, 10, 14, 10});
    dizi->addWidget(new IkonEtiketi(simge, 18, QColor::fromRgb(kMavi), k));
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    auto *a = etiket(ad, kGri, 9, false, k);
    a->setWordWrap(false);
    auto *d = etiket(deger, kKoyu, 12.5, true, k);
    d->setWordWrap(false);
    // Each tile uses this same name for its value, so a lookup by name has to start from the tile,
    // not from the page.
    d->setObjectName(QStringLiteral("deger"));
    metinler->addWidget(a);
    metinler->addWidget(d);
    dizi->addLayout(metinler);
    return k;
}

QLineEdit *tutarAlani(const QString &ad, QWidget *ust) {
    auto *e = new QLineEdit(ust);
    e->setObjectName(ad);
    // Limits the characters, not the form: digits, dots and commas in any order pass, so "1.2,3"
    // can be typed while a minus sign or a space can't. Whether the text is a number is settled
    // later, by ksSayiOku and the reader line under the field.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), e));
    e->setMinimumHeight(34);
    return e;
}

// A field with its label above, an optional "₺" after it and a grey line below.
QWidget *alanKutusu(const QString &baslik, QLineEdit *alan, bool tl, QLabel *ipucu, QWidget *ust) {
    // The field and its hint are moved into the new box, so hiding the box hides the label, the
    // field and its lines together. yenile() relies on this for the opening cash.
    auto *k = new QWidget(ust);
    auto *dizi = dpxDikeyDuzen(k, 4);
    dizi->addWidget(etiket(baslik, kKoyu, 9.5, true, k));
    auto *satir = new QHBoxLayout;
    satir->setSpacing(6);
    alan->setParent(k);
    satir->addWidget(alan, 1);
    if (tl)
        satir->addWidget(etiket(QStringLiteral("₺"), kGri, 11, true, k));
    dizi->addLayout(satir);
    // An amount's reader line: what the typed text is read as, or why it is refused.
    if (tl)
        dizi->addWidget(new DpxSayiSatiri(alan, ksSayiKurali(), k));
    // The note field passes no hint; the amount fields each bring one.
    if (ipucu) {
        ipucu->setParent(k);
        dizi->addWidget(ipucu);
    }
    return k;
}

// The difference panel of the close confirmation, tinted with the difference's colour.
QWidget *farkPaneli(const KasaKapanisOnayi &soru) {
    // Created without a parent, since the dialog it belongs to doesn't exist yet. It is handed
    // over through the ek member of the question's settings.
    auto *p = new QFrame;
    p->setObjectName(QStringLiteral("kasa-gunsonu-fark"));
    const QColor renk = QColor::fromRgb(soru.farkRengi);
    QColor zemin = renk;
    // 24 of 255 is roughly 9 percent, a faint wash of the border's colour. The background has to
    // be written as HexArgb below, because the plain name() would leave out the alpha and fill the
    // panel with the full colour.
    zemin.setAlpha(24);
    p->setStyleSheet(QStringLiteral("QFrame#kasa-gunsonu-fark { background: %1; border: 1px solid %2; "
                                    "border-radius: 10px; }")
                         .arg(zemin.name(QColor::HexArgb), renk.name()));
    auto *dizi = dpxYatayDuzen(p, -1, {14, 10, 14, 10});
    auto *a = etiket(soru.farkEtiketi, kKoyu, 10, false, p);
    auto *d = etiket(soru.farkMetni, soru.farkRengi, 17, true, p);
    d->setWordWrap(false);
    d->setObjectName(QStringLiteral("fark"));
    dizi->addWidget(a, 1);
    dizi->addWidget(d);
    return p;
}

} // namespace

// The order matters here: callbacks, controller, widgets, connections, first draw. kur() hands the
// controller pointer to buttons and fields, and yenile() touches nearly every widget that kur()
// makes.
KasaGunSonuGorunumu::KasaGunSonuGorunumu(Kapsayici &kapsayici, qint64 kasaId, QString kasaAdi, QWidget *ust)
    : QWidget(ust), yetki_(&kasaYetkiProvider(kapsayici)) {
    setObjectName(QStringLiteral("KasaGunSonuGorunumu"));
    // The callbacks are stored in the controller and can be reached from a coroutine that resumes
    // later. A QPointer turns null when the view is destroyed, so a late toast is dropped instead
    // of using a dead widget.
    QPointer<KasaGunSonuGorunumu> ben(this);
    KasaGunSonuSorulari sorular;
    sorular.onay = [ben](const KasaKapanisOnayi &soru) {
        KsOnayAyari ayar;
        ayar.metin = soru.metin;
        ayar.maddeler = soru.maddeler;
        ayar.tehlike = true;
        if (!soru.farkEtiketi.isEmpty())
            ayar.ek = farkPaneli(soru);
        return ksOnay(ben, soru.baslik, soru.dugme, ayar);
    };
    sorular.bildirim = [ben](QString metin, bool hata) {
        if (ben)
            dpxBildirim(ben, metin, DpxBildirimAyari{.alt = {}, .hata = hata});
    };
    // The controller starts loading inside its constructor, before anything is connected to it.
    // Whatever it signals that early goes unheard, and the yenile() at the end of this constructor
    // makes up for it.
    denetleyici_ = new KasaGunSonuDenetleyici(KasaGunSonuDenetleyici::oturumdan(kapsayici), kasaId,
                                              std::move(kasaAdi), std::move(sorular), this);
    kur();
    connect(denetleyici_, &KasaGunSonuDenetleyici::degisti, this, &KasaGunSonuGorunumu::yenile);
    connect(denetleyici_, &KasaGunSonuDenetleyici::alanlarTemizlendi, this, [this] {
        // clear() fires textChanged, which writes the empty text back through the setters, so
        // fields and controller agree again whichever of them was emptied first.
        for (QLineEdit *e : {sayilan_, birakilan_, acilis_, not_})
            e->clear();
    });
    // A change of rights can swap the whole page or just the close card, so it takes the same full
    // pass as a change of the figures.
    connect(yetki_, &KasaYetkiNotifier::degisti, this, &KasaGunSonuGorunumu::yenile);
    yenile();
}

KasaGunSonuGorunumu::~KasaGunSonuGorunumu() {
    // The controller goes first, while the widgets it signals to are still whole.
    disconnect(denetleyici_, nullptr, this, nullptr);
    // Left to Qt's child deletion, the controller would go only in the base class destructor,
    // after this class's own members are gone. Disconnecting first keeps its last signals from
    // reaching yenile(), and the null set afterwards is what yenile() tests for.
    delete denetleyici_;
    denetleyici_ = nullptr;
}

// Looks at the raw text and not at its value, so a typed "0" or a lone comma counts as input too.
bool KasaGunSonuGorunumu::girdiVar() const {
    for (const QLineEdit *e : {sayilan_, birakilan_, acilis_, not_})
        if (e && !e->text().isEmpty())
            return true;
    return false;
}

// Read from the page on display instead of a separate flag, so it can't drift from what yenile()
// last chose. The figures page is the answer when none of the other three is current.
KasaGunSonuGorunumu::Kip KasaGunSonuGorunumu::kip() const {
    QWidget *w = yigin_->currentWidget();
    if (w == yetkiKarti_)
        return Kip::yetkiYok;
    if (w == bekliyor_)
        return Kip::bekliyor;
    if (w == hataYeri_)
        return Kip::hata;
    return Kip::sayfa;
}

// Builds all four pages up front, with texts that depend on data left empty. Nothing is decided
// here about what is visible; that is left to the first yenile(), which must run before the view
// is shown.
void KasaGunSonuGorunumu::kur() {
    auto *dis = dpxDikeyDuzen(this);
    yigin_ = new QStackedWidget(this);
    dis->addWidget(yigin_);

    DpxDurumKarti::Ayar y;
    y.simge = Ikon{0xF023};
    y.baslik = QStringLiteral("Yetkiniz yok");
    y.metin = QStringLiteral("Gün sonu özeti için kasa satış yetkisi gerekir.");
    y.ton = Tema::hata;
    yetkiKarti_ = ksDurumKarti(std::move(y), yigin_);
    yigin_->addWidget(yetkiKarti_);

    bekliyor_ = new QWidget(yigin_);
    {
        auto *d = new QVBoxLayout(bekliyor_);
        d->addStretch();
        auto *cubuk = new QProgressBar(bekliyor_);
        // An empty range makes Qt draw a moving busy bar with no percentage, as the length of the
        // load isn't known.
        cubuk->setRange(0, 0);
        cubuk->setTextVisible(false);
        cubuk->setFixedSize(160, 6);
        d->addWidget(cubuk, 0, Qt::AlignHCenter);
        auto *e = etiket(QStringLiteral("Gün sonu özeti yükleniyor…"), kGri, 10, false, bekliyor_);
        e->setAlignment(Qt::AlignHCenter);
        d->addWidget(e);
        d->addStretch();
    }
    yigin_->addWidget(bekliyor_);

    // Only an empty host with a layout. yenile() puts a fresh error card into it when a load has
    // failed.
    hataYeri_ = new QWidget(yigin_);
    dpxDikeyDuzen(hataYeri_);
    yigin_->addWidget(hataYeri_);

    auto *kaydirma = dpxDikeyKaydirma(yigin_);
    // The scroll area itself is kept, not its content, because the stack can only switch to a
    // widget that was added to it directly.
    sayfa_ = kaydirma;
    auto *icerik = new QWidget(kaydirma);
    icerik->setObjectName(QStringLiteral("gunsonu-icerik"));
    icerik->setStyleSheet(QStringLiteral("QWidget#gunsonu-icerik { background: transparent; }"));
    kaydirma->setWidget(icerik);
    yigin_->addWidget(kaydirma);

    auto *dizi = dpxDikeyDuzen(icerik, 12, {16, 0, 16, 16});

    ilerleme_ = dpxMesgulCizgisi(3, icerik);
    ilerleme_->setObjectName(QStringLiteral("kasa-gunsonu-ilerleme"));
    dizi->addWidget(ilerleme_);
    // Keeps the page from jumping when the bar comes and goes.
    ilerlemeYeri_ = new QWidget(icerik);
    ilerlemeYeri_->setFixedHeight(3);
    dizi->addWidget(ilerlemeYeri_);

    // Header.
    auto *ust = new QHBoxLayout;
    ust->setSpacing(8);
    auto *basliklar = new QVBoxLayout;
    basliklar->setSpacing(2);
    baslik_ = etiket({}, kKoyu, 13, true, icerik);
    baslik_->setObjectName(QStringLiteral("kasa-gunsonu-baslik"));
    altBaslik_ = etiket({}, kGri, 9, false, icerik);
    altBaslik_->setObjectName(QStringLiteral("kasa-gunsonu-alt-baslik"));
    // Caps the subtitle at two lines: with a line spacing of 15 pixels that gives 32. Longer text
    // is cut off instead of pushing the figures down.
    altBaslik_->setMaximumHeight(QFontMetrics(altBaslik_->font()).lineSpacing() * 2 + 2);
    basliklar->addWidget(baslik_);
    basliklar->addWidget(altBaslik_);
    ust->addLayout(basliklar, 1);
    // The handlers below capture this pointer by value and never touch the view itself. The day
    // buttons move the date through the controller, and the new header arrives by way of degisti.
    KasaGunSonuDenetleyici *d = denetleyici_;
    const auto simgeDugmesi = [icerik](const char *ad, Ikon simge, const QString &ipucu,
                                       std::function<void()> e) {
        auto *b = new DpxDugme(DpxDugmeAyari{.etiket = {},
                                             .simge = simge,
                                             .birincil = false,
                                             .eylem = std::move(e),
                                             .ipucu = ipucu,
                                             .ic = QMargins(10, 7, 10, 7)},
                               icerik);
        b->setObjectName(QString::fromLatin1(ad));
        b->setToolTip(ipucu);
        return b;
    };
    onceki_ = simgeDugmesi("kasa-gunsonu-onceki", Ikon{0xF053}, QStringLiteral("Önceki gün"),
                           [d] { d->gunKaydir(-1); });
    sonraki_ = simgeDugmesi("kasa-gunsonu-sonraki", Ikon{0xF054}, QStringLiteral("Sonraki gün"), [d] {
        // yenile() disables this button on today's page. The question is asked again at the click,
        // so the day doesn't move past today even if the button's state is from an earlier pass.
        if (!d->bugun())
            d->gunKaydir(1);
    });
    // The returned task is dropped on purpose: a QCoro task starts at the call and runs on without
    // its handle. Its outcome is seen through the controller's state, not through a return value.
    yenileDugmesi_ =
        simgeDugmesi("kasa-gunsonu-yenile", Ikon{0xF2F9}, QStringLiteral("Yenile"), [d] { d->yukle(); });
    ust->addWidget(onceki_, 0, Qt::AlignTop);
    ust->addWidget(sonraki_, 0, Qt::AlignTop);
    ust->addWidget(yenileDugmesi_, 0, Qt::AlignTop);
    dizi->addLayout(ust);

    karolar_ = new QWidget(icerik);
    karolar_->setObjectName(QStringLiteral("kasa-gunsonu-karolar"));
    // The layout installs itself on karolar_ through its parent argument. karolariCiz() gets it
    // back with layout(), which is why no pointer is kept.
    new SarmaliDuzen(10, 10, false, karolar_);
    karolar_->layout()->setContentsMargins(0, 0, 0, 0);
    dizi->addWidget(karolar_);

    kendi_ = etiket(
        QStringLiteral("Yalnız sizin satış ve iadeleriniz (kasanın tamamı değil; devreden bozuk para ve "
                       "Kafe nakdi hariç)."),
        kGri, 9, false, icerik);
    kendi_->setObjectName(QStringLiteral("kasa-gunsonu-kendi"));
    dizi->addWidget(kendi_);
    cekmece_ = etiket({}, kGri, 9, false, icerik);
    cekmece_->setObjectName(QStringLiteral("kasa-gunsonu-cekmece"));
    dizi->addWidget(cekmece_);

    kullanicilar_ = kart(QStringLiteral("kasa-gunsonu-kullanicilar"), icerik);
    kullaniciDizisi_ = dpxDikeyDuzen(kullanicilar_, 6, {16, 12, 16, 12});
    dizi->addWidget(kullanicilar_);

    kapandi_ = kart(QStringLiteral("kasa-gunsonu-kapandi"), icerik);
    kapandiDizisi_ = dpxDikeyDuzen(kapandi_, 6, {16, 14, 16, 14});
    dizi->addWidget(kapandi_);

    // The card is built without a parent and taken into the page here. Its fields and buttons hang
    // on the card, so they move along with it.
    kapatKarti_ = kapatKartiKur();
    kapatKarti_->setParent(icerik);
    dizi->addWidget(kapatKarti_);

    bos_ = etiket(QStringLiteral("Son kapanıştan bu yana satış/iade yok; kapatılacak dönem yok."), kGri, 10,
                  false, icerik);
    bos_->setObjectName(QStringLiteral("kasa-gunsonu-bos"));
    dizi->addWidget(bos_);

    baski_ = etiket({}, kGri, 9.5, false, icerik);
    baski_->setObjectName(QStringLiteral("kasa-gunsonu-baski"));
    dizi->addWidget(baski_);
    dizi->addStretch(1);
}

// Builds the form for the cash count with each message line and all three buttons in place.
// yenile() then shows the lines that fit the stage of the close, so the card itself is never
// rebuilt and typed text survives every refresh.
QWidget *KasaGunSonuGorunumu::kapatKartiKur() {
    QFrame *k = kart(QStringLiteral("kasa-gunsonu-kapat-karti"), nullptr);
    auto *dizi = dpxDikeyDuzen(k, 10, {16, 14, 16, 14});
    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(8);
    baslik->addWidget(new IkonEtiketi(Ikon{0xF788}, 16, QColor::fromRgb(kMavi), k));
    baslik->addWidget(etiket(QStringLiteral("Nakit say ve kapat (Z)"), kKoyu, 11.5, true, k), 1);
    dizi->addLayout(baslik);

    KasaGunSonuDenetleyici *d = denetleyici_;
    sayilan_ = tutarAlani(QStringLiteral("kasa-gunsonu-sayilan"), k);
    birakilan_ = tutarAlani(QStringLiteral("kasa-gunsonu-birakilan"), k);
    acilis_ = tutarAlani(QStringLiteral("kasa-gunsonu-acilis"), k);
    not_ = new QLineEdit(k);
    not_->setObjectName(QStringLiteral("kasa-gunsonu-not"));
    not_->setMinimumHeight(34);
    not_->setMaxLength(500);
    // textChanged, unlike textEdited, also fires for changes made by code. Without that, emptying
    // the fields after a close wouldn't reach the controller.
    connect(sayilan_, &QLineEdit::textChanged, d, &KasaGunSonuDenetleyici::sayilanAyarla);
    connect(birakilan_, &QLineEdit::textChanged, d, &KasaGunSonuDenetleyici::birakilanAyarla);
    connect(acilis_, &QLineEdit::textChanged, d, &KasaGunSonuDenetleyici::acilisAyarla);
    connect(not_, &QLineEdit::textChanged, d, &KasaGunSonuDenetleyici::notAyarla);
    // Enter in the counted field does the same as the close button. While a close is under way
    // yenile() has the field disabled, so a second Enter doesn't start another one.
    connect(sayilan_, &QLineEdit::returnPressed, d, [d] { d->kapatGonder(); });

    beklenenIpucu_ = etiket({}, kGri, 9, false, k);
    beklenenIpucu_->setObjectName(QStringLiteral("kasa-gunsonu-beklenen"));
    auto *satir1 = new QHBoxLayout;
    satir1->setSpacing(16);
    satir1->addWidget(
        alanKutusu(QStringLiteral("Sayılan nakit (çekmecenin tamamı)"), sayilan_, true, beklenenIpucu_, k),
        1);
    satir1->addWidget(
        alanKutusu(QStringLiteral("Kasada bırakılan"), birakilan_, true,
                   etiket(QStringLiteral("Ertesi güne bozuk para (boş = 0)"), kGri, 9, false, k), k),
        1);
    dizi->addLayout(satir1);
    auto *satir2 = new QHBoxLayout;
    satir2->setSpacing(16);
    // Kept as a member because the box is shown or hidden as a whole: the opening cash is asked
    // for only where acilisAlani() says so.
    acilisKutusu_ = alanKutusu(
        QStringLiteral("Açılış nakdi (ilk Z)"), acilis_, true,
        etiket(QStringLiteral("Bu kasanın ilk kapanışı: güne başlarken konan nakit"), kGri, 9, false, k), k);
    // The two boxes differ in height, as the note has neither a reader line nor a hint. Aligning
    // both to the top keeps their labels level.
    satir2->addWidget(acilisKutusu_, 1, Qt::AlignTop);
    satir2->addWidget(alanKutusu(QStringLiteral("Not (isteğe bağlı)"), not_, false, nullptr, k), 1,
                      Qt::AlignTop);
    dizi->addLayout(satir2);

    onizleme_ = etiket({}, KasaGunSonuDenetleyici::kYesil, 10.5, true, k);
    onizleme_->setObjectName(QStringLiteral("kasa-gunsonu-onizleme"));
    dizi->addWidget(onizleme_);
    hata_ = etiket({}, KasaGunSonuDenetleyici::kKirmizi, 10, false, k);
    hata_->setObjectName(QStringLiteral("kasa-gunsonu-hata"));
    dizi->addWidget(hata_);
    belirsiz_ = etiket({}, kAmber, 10, false, k);
    belirsiz_->setObjectName(QStringLiteral("kasa-gunsonu-belirsiz"));
    // Overwrites the sheet that etiket() set, amber text included, to turn this label into a
    // framed notice.
    belirsiz_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; "
                                            "border-radius: 8px; padding: 8px 10px; }")
                                 .arg(Tema::stilRengi(Tema::Palet::amber800),
                                      Tema::stilRengi(Tema::Palet::amber100),
                                      Tema::stilRengi(Tema::Palet::amber500)));
    dizi->addWidget(belirsiz_);
    uyari_ = etiket({}, KasaGunSonuDenetleyici::kKirmizi, 10, false, k);
    uyari_->setObjectName(QStringLiteral("kasa-gunsonu-birakma-uyarisi"));
    dizi->addWidget(uyari_);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    // birak_ and tekrar_ belong to an unclear close and kapat_ to all other stages; yenile() never
    // shows the two groups together.
    birak_ = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Bırak")}, k);
    birak_->setObjectName(QStringLiteral("kasa-gunsonu-birak"));
    birak_->setEylem([d] { d->birak(); });
    tekrar_ = new DpxDugme(
        DpxDugmeAyari{.etiket = QStringLiteral("Aynı işlemle tekrar dene"), .birincil = true}, k);
    tekrar_->setObjectName(QStringLiteral("kasa-gunsonu-tekrar"));
    tekrar_->setEylem([d] { d->tekrarDene(); });
    kapat_ = new DpxDugme(
        DpxDugmeAyari{.etiket = QStringLiteral("Günü kapat"), .simge = Ikon{0xF00C}, .birincil = true}, k);
    kapat_->setObjectName(QStringLiteral("kasa-gunsonu-kapat"));
    kapat_->setEylem([d] { d->kapatGonder(); });
    dugmeler->addWidget(birak_);
    dugmeler->addWidget(tekrar_);
    dugmeler->addWidget(kapat_);
    dizi->addLayout(dugmeler);
    return k;
}

// A full pass over the controller's state, with no memory of which signal caused it, so it can be
// called at any time and as often as needed. The early returns leave the widgets of the pages not
// shown as they were.
void KasaGunSonuGorunumu::yenile() {
    KasaGunSonuDenetleyici *d = denetleyici_;
    if (!d)
        return;
    const KasaYetki y = yetki_->deger();
    // Any one of the three rights opens the page. A user with only rapor sees the figures, and
    // kapatilabilir() decides separately whether the close card appears.
    if (!y.satis && !y.gunSonu && !y.rapor) {
        yigin_->setCurrentWidget(yetkiKarti_);
        return;
    }
    // Without a summary there is either an error or a wait. The error counts only once loading has
    // stopped, so a retry goes back to the waiting page. With a summary at hand this block is
    // skipped, and a reload shows just the thin bar above the figures.
    if (!d->ozet()) {
        if (d->yuklemeHatasi() && !d->yukleniyor()) {
            // The card is made for one particular error, so the previous one is thrown away first.
            // Deleting a widget also takes it out of its layout, which keeps cards from piling up
            // in the host.
            delete hataKarti_;
            hataKarti_ = ksHataKarti(
                *d->yuklemeHatasi(), [d] { d->yukle(); }, QStringLiteral("/kasa-satis/day-end"), hataYeri_);
            hataYeri_->layout()->addWidget(hataKarti_);
            yigin_->setCurrentWidget(hataYeri_);
        } else {
            yigin_->setCurrentWidget(bekliyor_);
        }
        return;
    }
    yigin_->setCurrentWidget(sayfa_);
    const KasaGunSonu &ozet = *d->ozet();
    const KsIslemAkisi<KasaKapanisSonucu> &akis = *d->akis();
    const KsAkisAsamasi asama = akis.asama();
    const bool bugun = d->bugun();
    ilerleme_->setVisible(d->yukleniyor());
    ilerlemeYeri_->setVisible(!d->yukleniyor());

    // Header.
    QString ilk = bugun ? QStringLiteral("Bugün · ") : QString();
    ilk += d->tarih().toString(QStringLiteral("dd.MM.yyyy"));
    const QString kasaAdi = d->kasaAdi();
    if (!kasaAdi.trimmed().isEmpty())
        ilk += QStringLiteral(" · ") + kasaAdi;
    baslik_->setText(ilk);
    QString alt;
    // Today's subtitle joins up to two parts, the open period and the last Z, and leaves out those
    // that are blank. With both blank the text is empty and the label is hidden. Any other day
    // gets the fixed note that it can't be closed.
    if (bugun) {
        QStringList parcalar;
        if (!ozet.donemBaslangic.trimmed().isEmpty())
            parcalar << QStringLiteral("Açık dönem: ") + ksTarihSaat(ozet.donemBaslangic) +
                            QStringLiteral(" → şimdi");
        if (!ozet.sonZNo.trimmed().isEmpty()) {
            QString z = QStringLiteral("Son Z: ") + ozet.sonZNo;
            if (!ozet.sonZTarihi.trimmed().isEmpty())
                z += QStringLiteral(" · ") + ksTarihSaat(ozet.sonZTarihi);
            parcalar << z;
        }
        alt = parcalar.join(QStringLiteral("  ·  "));
    } else {
        alt = QStringLiteral("Geçmiş gün raporu (kapanış yapılamaz)");
    }
    altBaslik_->setText(alt);
    altBaslik_->setVisible(!alt.isEmpty());
    sonraki_->setEnabled(!bugun);

    karolariCiz(ozet);

    // In this scope the figures cover only the user's own sales, and the note says so. The formula
    // below is withheld for the same reason, since it speaks of the whole drawer.
    kendi_->setVisible(ozet.kapsam == u"kendi");
    // Shown only when it explains something. With 200 carried over and 1000 in market cash, the
    // line reads 200 + 1000. With no carry-over and no cafe cash, expected cash would equal market
    // cash and the line is left out. Cafe cash gets its own term only when it isn't zero.
    const bool formul = ozet.kapsam != u"kendi" && (ozet.devredenNakit != 0 || ozet.kafeNakit != 0);
    if (formul) {
        QString f = QStringLiteral("Beklenen çekmece = devreden ") + ksPara(ozet.devredenNakit) +
                    QStringLiteral(" + Market nakit ") + ksPara(ozet.nakit);
        if (ozet.kafeNakit != 0)
            f += QStringLiteral(" + Kafe nakit ") + ksPara(ozet.kafeNakit);
        cekmece_->setText(f);
    }
    cekmece_->setVisible(formul);

    // The breakdown by user needs the report right as well as rows to show; an empty list hides
    // the card instead of leaving a bare heading.
    kullanicilariCiz(ozet, y.rapor && !ozet.kullanicilar.isEmpty());

    // Both the stage and a stored result are required, so the closed card is never drawn from an
    // empty optional. Passing nullopt on hides the card.
    const bool basarili = asama == KsAkisAsamasi::basarili && akis.sonuc();
    kapandiCiz(basarili ? akis.sonuc() : std::nullopt);

    const bool kapatilabilir = d->kapatilabilir(y);
    const bool mesgul = d->mesgul();
    // mesgul keeps the card up even where a new close isn't allowed. If an unclear close is
    // pending while a past day is shown, kapatilabilir is false, yet the retry and release buttons
    // must stay within reach. After a success the closed card takes its place.
    kapatKarti_->setVisible((kapatilabilir || mesgul) && !basarili);
    // Explains a missing close card, but only to a user who could otherwise close, only for today
    // and only when the period has no movement. A finished or unclear close has its own message.
    bos_->setVisible(!kapatilabilir && asama != KsAkisAsamasi::basarili && asama != KsAkisAsamasi::belirsiz &&
                     y.gunSonu && bugun && !ozet.hareketVar);

    const QString baski = d->baskiDurumu();
    baski_->setVisible(!baski.isEmpty());
    // A leading "!" marks a failed print and is cut off before display: "!abc" appears as "abc" in
    // red. The other branch sets grey again, because the same label may still be red from the time
    // before.
    if (baski.startsWith(QLatin1Char('!'))) {
        baski_->setText(baski.mid(1));
        renkVer(baski_, KasaGunSonuDenetleyici::kKirmizi);
    } else {
        baski_->setText(baski);
        renkVer(baski_, kGri);
    }

    // The close card.
    beklenenIpucu_->setText(QStringLiteral("Beklenen: ") + ksPara(d->beklenen(ozet)));
    acilisKutusu_->setVisible(KasaGunSonuDenetleyici::acilisAlani(ozet));
    // Locked while a close is sent, asked about or unclear, so the fields can't move away from the
    // amounts that went out.
    for (QLineEdit *e : {sayilan_, birakilan_, acilis_, not_})
        e->setEnabled(!mesgul);
    const std::optional<QString> onizleme = d->onizleme();
    onizleme_->setVisible(onizleme.has_value());
    if (onizleme) {
        onizleme_->setText(*onizleme);
        const std::optional<double> s = ksSayiOku(d->sayilan());
        // The difference is counted minus expected: 1250 against 1200 gives 50 and a red preview,
        // while an exact match is green. Rounding first keeps binary remainders of the subtraction
        // from deciding the colour. The fallback of 0 is just a formality, as there is no preview
        // for an unreadable count.
        renkVer(onizleme_, KasaGunSonuDenetleyici::farkRengi(ksYuvarla(s.value_or(0) - d->beklenen(ozet))));
    }
    const bool hatali = asama == KsAkisAsamasi::hata && akis.hata();
    hata_->setVisible(hatali);
    if (hatali)
        hata_->setText(akis.hata()->mesaj());
    const bool belirsiz = asama == KsAkisAsamasi::belirsiz;
    belirsiz_->setVisible(belirsiz);
    if (belirsiz) {
        // The amount comes from the body of the pending request, not from the field. After a
        // restart the field is empty, while the restored body still knows what was sent. With no
        // body at hand, 0 is shown.
        const double sayilan = d->bekleyenGovde() ? ksD(azAlan(*d->bekleyenGovde(), "sayilan_nakit")) : 0;
        belirsiz_->setText(QStringLiteral("Kapanışın sonucu belirsiz (sayılan nakit ") + ksPara(sayilan) +
                           QStringLiteral("). Aynı işlemle tekrar deneyin — çift kapanış oluşmaz — ya da "
                                          "sunucuya sorup bırakın."));
    }
    uyari_->setVisible(d->birakmaUyarisi().has_value());
    if (d->birakmaUyarisi())
        uyari_->setText(*d->birakmaUyarisi());
    birak_->setVisible(belirsiz);
    tekrar_->setVisible(belirsiz);
    kapat_->setVisible(!belirsiz);
    // While the server is being asked, neither button may start a second step; the retry button's
    // label shows that the query is running.
    birak_->setEnabled(!akis.sorguluyor());
    tekrar_->setEnabled(!akis.sorguluyor());
    tekrar_->setEtiket(akis.sorguluyor() ? QStringLiteral("Sorgulanıyor…")
                                         : QStringLiteral("Aynı işlemle tekrar dene"));
    const bool gidiyor = asama == KsAkisAsamasi::gonderiliyor || akis.sorguluyor();
    // Locks the button and changes its label together from the same flag, so it can't look ready
    // while a close is on its way.
    kapat_->setEnabled(!gidiyor);
    kapat_->setEtiket(gidiyor ? QStringLiteral("Kapatılıyor…") : QStringLiteral("Günü kapat"));
}

// yenile() also runs for changes that have nothing to do with the figures. Comparing with the last
// drawn summary spares a rebuild of every tile on such passes. A new field that affects a tile
// must therefore take part in the comparison of KasaGunSonu.
void KasaGunSonuGorunumu::karolariCiz(const KasaGunSonu &ozet) {
    if (cizilenOzet_ == ozet)
        return;
    cizilenOzet_ = ozet;
    QLayout *duzen = karolar_->layout();
    dpxDuzeniBosalt(duzen);
    const auto ekle = [&](Ikon simge, const QString &ad, const QString &deger) {
        duzen->addWidget(karo(simge, ad, deger, karolar_));
    };
    ekle(Ikon{0xF543}, QStringLiteral("Satış"), QString::number(ozet.satisAdedi));
    ekle(Ikon{0xF201}, QStringLiteral("Net satış"), ksPara(ozet.netToplam));
    ekle(Ikon{0xF0D6}, QStringLiteral("Nakit"), ksPara(ozet.nakit));
    ekle(Ikon{0xF09D}, QStringLiteral("Kart"), ksPara(ozet.kart));
    // The first four tiles are fixed; the payment kinds from here on appear only when used. The
    // test is for not equal to zero, so a negative total left by refunds is shown as well.
    if (ozet.yemekKarti != 0)
        ekle(Ikon{0xF2E7}, QStringLiteral("Yemek Kartı"), ksPara(ozet.yemekKarti));
    if (ozet.havale != 0)
        ekle(Ikon{0xF19C}, QStringLiteral("Havale/EFT"), ksPara(ozet.havale));
    if (ozet.cari != 0)
        ekle(Ikon{0xF2BB}, QStringLiteral("Veresiye"), ksPara(ozet.cari));
    if (ozet.diger != 0)
        ekle(Ikon{0xF141}, QStringLiteral("Diğer"), ksPara(ozet.diger));
    ekle(Ikon{0xF0E2}, QStringLiteral("İade (%1)").arg(ozet.iadeAdedi), ksPara(ozet.iadeToplam));
    // This is the summary's figure as it stands. On a first Z it can differ from the hint in the
    // close card: with 500 here and 200 typed as opening cash, the hint says 700.
    ekle(Ikon{0xF788}, QStringLiteral("Beklenen nakit"), ksPara(ozet.beklenenNakit));
}

void KasaGunSonuGorunumu::kullanicilariCiz(const KasaGunSonu &ozet, bool goster) {
    kullanicilar_->setVisible(goster);
    // A hidden card is left untouched, rows and cached list alike. When it comes back with the
    // same users it is simply shown again, and with others it is redrawn.
    if (!goster || cizilenKullanicilar_ == ozet.kullanicilar)
        return;
    cizilenKullanicilar_ = ozet.kullanicilar;
    dpxDuzeniBosalt(kullaniciDizisi_);
    kullaniciDizisi_->addWidget(etiket(QStringLiteral("Kullanıcı kırılımı"), kKoyu, 11, true, kullanicilar_));
    for (const KasaGunSonuKullanicisi &k : ozet.kullanicilar) {
        QString deger = ksPara(k.net);
        // The refund is added in brackets only when there is one, so ordinary rows show just the
        // net amount.
        if (k.iade != 0)
            deger += QStringLiteral("  (iade ") + ksPara(k.iade) + QStringLiteral(")");
        KsSatir::Ayar a;
        a.etiket = k.ad.isEmpty() ? QStringLiteral("—") : k.ad;
        a.deger = deger;
        kullaniciDizisi_->addWidget(new KsSatir(std::move(a), kullanicilar_));
    }
}

// Hiding keeps the drawn rows and cizilenSonuc_, so the same result can reappear without a
// rebuild, and only a different one clears the card.
void KasaGunSonuGorunumu::kapandiCiz(const std::optional<KasaKapanisSonucu> &sonuc) {
    kapandi_->setVisible(sonuc.has_value());
    if (!sonuc || cizilenSonuc_ == sonuc)
        return;
    cizilenSonuc_ = sonuc;
    // The heading and the button row are nested layouts whose widgets belong to the card, so
    // deleting the layout alone would leave them on screen. They are emptied first. For such an
    // item widget() is null, deleting null does nothing, and the last delete removes the layout
    // itself.
    while (QLayoutItem *oge = kapandiDizisi_->takeAt(0)) {
        if (QLayout *l = oge->layout()) {
            dpxDuzeniBosalt(l);
        }
        delete oge->widget();
        delete oge;
    }
    const KasaKapanis &k = sonuc->kapanis;
    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(8);
    baslik->addWidget(
        new IkonEtiketi(Ikon{0xF058}, 18, QColor::fromRgb(KasaGunSonuDenetleyici::kYesil), kapandi_));
    baslik->addWidget(etiket(k.zNo.isEmpty() ? QStringLiteral("Gün sonu kapatıldı")
                                             : QStringLiteral("Gün sonu kapatıldı · ") + k.zNo,
                             kKoyu, 12, true, kapandi_),
                      1);
    kapandiDizisi_->addLayout(baslik);
    // One amount row. Without a colour of its own the value keeps the row's default; only the
    // difference passes one, by the same rule that colours the preview.
    const auto satir = [&](const QString &ad, double deger, bool vurgulu = false,
                           std::optional<QRgb> renk = std::nullopt) {
        kapandiDizisi_->addWidget(new KsSatir(
            KsSatir::Ayar{.etiket = ad, .deger = ksPara(deger), .vurgulu = vurgulu, .degerRengi = renk},
            kapandi_));
    };
    if (k.devredenNakit != 0)
        satir(QStringLiteral("Devreden nakit"), k.devredenNakit);
    if (k.kafeNakit != 0)
        satir(QStringLiteral("Kafe nakit"), k.kafeNakit);
    satir(QStringLiteral("Beklenen nakit"), k.beklenenNakit);
    satir(QStringLiteral("Sayılan nakit"), k.sayilanNakit);
    satir(QStringLiteral("Fark"), k.fark, true, KasaGunSonuDenetleyici::farkRengi(k.fark));
    satir(QStringLiteral("Kasada bırakılan"), k.kasadaBirakilan);
    satir(QStringLiteral("Kasadan alınan"), k.kasadanAlinan, true);
    // The close itself has succeeded at this point, so a finance message is shown in amber beneath
    // the figures and not as an error.
    if (!sonuc->finansUyarisi.trimmed().isEmpty()) {
        auto *u = etiket(sonuc->finansUyarisi, kAmber, 10, false, kapandi_);
        u->setObjectName(QStringLiteral("kasa-gunsonu-finans"));
        kapandiDizisi_->addWidget(u);
    }
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    KasaGunSonuDenetleyici *d = denetleyici_;
    // The button outlives this call and the reference it was given, so the handler keeps its own
    // copy. A reprint then uses exactly the close shown on the card, even if the flow's result has
    // changed since.
    const KasaKapanisSonucu kopya = *sonuc;
    auto *yeniden = new DpxDugme(
        DpxDugmeAyari{.etiket = QStringLiteral("Z raporunu yeniden yazdır"), .simge = Ikon{0xF02F}},
        kapandi_);
    yeniden->setObjectName(QStringLiteral("kasa-gunsonu-yeniden-yazdir"));
    yeniden->setEylem([d, kopya] { d->zYazdir(kopya); });
    alt->addWidget(yeniden);
    kapandiDizisi_->addLayout(alt);
}

} // namespace tarvix
