/*
 * Builds the body of the till settings dialog and opens it in its editor window. Each control
 * starts from the controller's working copy and hands a change straight back to the controller, so
 * the widgets hold no settings that must be gathered when saving. The other way, the controller's
 * signals refill the till list, switch the two test buttons between idle and busy, and raise
 * toasts. ksAyarAc ties the frame to the controller: the frame's save request starts the save, and
 * the window is closed by the signal that follows it, not by the click.
 */
#include "app/ekranlar/kasa/ayar/kasa_ayar_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/ayar/kasa_ayar_denetleyici.h"
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kYazici{0xF02F, IkonStili::Dolu};

// The entry at the head of the printer list, for leaving the choice to the system; its value is an
// empty name, while each installed printer's value is its own name.
const QString kVarsayilanYazici = QStringLiteral("Bu bilgisayarın varsayılan yazıcısı");

QLabel *etiket(const QString &metin, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    l->setFont(dpxYazi(13, QFont::DemiBold));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
    return l;
}

// The trailing underscore is needed: "not" alone is an alternative spelling of the ! operator in
// C++ and cannot name a function.
QLabel *not_(const QString &metin, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    l->setWordWrap(true);
    l->setFont(dpxYazi(12));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    return l;
}

// A switch with its title (and an optional note) to its left.
KasaAnahtar *anahtarSatiri(const QString &baslik, const QString &aciklama, bool acik, QVBoxLayout *dizi,
                           QWidget *ust) {
    auto *satir = new QWidget(ust);
    auto *s = dpxYatayDuzen(satir, -1, {0, 4, 0, 4});
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    auto *b = new QLabel(baslik, satir);
    b->setWordWrap(true);
    b->setFont(dpxYazi(13.5));
    b->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    metinler->addWidget(b);
    // Without an explanation no label is made, so the row gets neither an empty line nor the
    // spacing before it.
    if (!aciklama.isEmpty())
        metinler->addWidget(not_(aciklama, satir));
    // The stretch gives the texts all the spare width, which keeps the switches of all rows
    // aligned at the right edge.
    s->addLayout(metinler, 1);
    auto *a = new KasaAnahtar(satir);
    // The state is set before the switch is returned, so a caller connects to degisti only
    // afterwards and filling in the stored value cannot come back as an edit.
    a->acikAyarla(acik);
    s->addWidget(a, 0, Qt::AlignVCenter);
    dizi->addWidget(satir);
    return a;
}

// A control's choice saved at once as that one field of the settings.
template <class T> auto tekAlanKaydi(KasaAyarDenetleyici *dn, std::optional<T> KasaAyar::Degisiklik::*alan) {
    // T is deduced from the member pointer: &Degisiklik::kes is an optional bool, so the returned
    // function takes a bool. It captures the bare controller pointer, so it must not be called
    // once the controller is gone. Each call starts a fresh Degisiklik and assigns one field, so
    // one control's choice carries nothing of another's.
    return [dn, alan](const T &deger) {
        KasaAyar::Degisiklik dg;
        dg.*alan = deger;
        dn->degistir(dg);
    };
}

QString kipNotu(KasaBaskiKipi kip) {
    return kip == KasaBaskiKipi::escpos
               ? QStringLiteral(
                     "Fiş doğrudan ESC/POS komutlarıyla gider (PC857 Türkçe kod sayfası). Termal fiş "
                     "yazıcılarında en hızlısı.")
               : QStringLiteral("Fiş görüntü olarak yazıcı sürücüsüyle basılır; her yazıcıda çalışır.");
}

} // namespace

// ---- KasaIkiliSecim ----

KasaIkiliSecim::KasaIkiliSecim(const QString &sol, const QString &sag, QWidget *ust) : QWidget(ust) {
    auto *s = dpxYatayDuzen(this, 0);
    auto *grup = new QButtonGroup(this);
    // Exclusive means that checking one half unchecks the other, and that a click on the checked
    // half cannot leave both unchecked.
    grup->setExclusive(true);
    int sira = 0;
    for (const QString &metin : {sol, sag}) {
        auto *d = new QPushButton(metin, this);
        d->setCheckable(true);
        d->setCursor(Qt::PointingHandCursor);
        d->setFixedHeight(34);
        d->setFont(dpxYazi(13, QFont::Medium));
        // Only the outer corners are rounded. The right half drops its left border so the shared
        // edge is one pixel wide, not two; this works because the text lands after the border rule
        // in the sheet below and overrides it.
        const QString kose =
            sira == 0 ? QStringLiteral("border-top-left-radius: 8px; border-bottom-left-radius: 8px;")
                      : QStringLiteral("border-top-right-radius: 8px; border-bottom-right-radius: 8px;"
                                       " border-left: none;");
        d->setStyleSheet(
            QStringLiteral("QPushButton { background: %5; color: %1; border: 1px solid %2; %3"
                           " padding: 0 14px; }"
                           "QPushButton:checked { background: %4; color: %5; border-color: %4; }")
                .arg(Tema::stilRengi(Tema::Palet::gri700), Tema::stilRengi(Tema::Palet::gri300), kose,
                     Tema::stilRengi(Tema::Palet::mavi600), Tema::stilRengi(Tema::Palet::beyaz)));
        // The id equals the button's index in dugmeler_ (0 left, 1 right), so the number from the
        // group serves as secili_ and as the argument of secildi unchanged.
        grup->addButton(d, sira);
        s->addWidget(d, 1);
        dugmeler_.append(d);
        ++sira;
    }
    dugmeler_.first()->setChecked(true);
    // idClicked answers clicks, not setChecked, which is what keeps seciliAyarla silent. A click
    // on the half already chosen is reported too, so receivers must accept the same value again.
    connect(grup, &QButtonGroup::idClicked, this, [this](int id) {
        secili_ = id;
        Q_EMIT secildi(id);
    });
}

// Everything but 1 counts as the left half: 2 or -1 gives 0, so the index below is always valid.
void KasaIkiliSecim::seciliAyarla(int secili) {
    secili_ = secili == 1 ? 1 : 0;
    dugmeler_.at(secili_)->setChecked(true);
}

// value() gives null for an index outside the list, such as dugme(2), where at() would not allow
// it.
QAbstractButton *KasaIkiliSecim::dugme(int sira) const {
    return dugmeler_.value(sira);
}

// ---- KasaAyarPenceresi ----

KasaAyarPenceresi::KasaAyarPenceresi(Kapsayici &oturum, QList<KasaTanim> kasalar, QWidget *ust)
    : QWidget(ust), denetleyici_(new KasaAyarDenetleyici(oturum, std::move(kasalar), this)) {
    // The reference shows the controller's live copy but is read only while this constructor runs;
    // later handlers ask the controller again.
    KasaAyarDenetleyici *dn = denetleyici_;
    const KasaAyar &calisma = dn->calisma();
    setObjectName(QStringLiteral("kasa-ayar-penceresi"));
    // The window's frame scrolls the body; its footer holds "Vazgeç" and "Kaydet".
    QWidget *icerik = this;
    auto *d = dpxDikeyDuzen(this, 8);

    // 1. The till of this computer, when the company has more than one.
    kasaSatiri_ = new QWidget(icerik);
    auto *ks = dpxDikeyDuzen(kasaSatiri_, 6, {0, 0, 0, 8});
    ks->addWidget(etiket(QStringLiteral("Kasa"), kasaSatiri_));
    // Made without options: kasalariKur fills it, so the first fill and the refill after a change
    // of firm take the same path. It needs both kasaSatiri_ and kasa_ to exist.
    kasa_ = new DpxSecici<qint64>(
        std::nullopt, {}, [dn](const qint64 &id) { dn->kasaSec(id); }, kasaSatiri_);
    kasa_->setObjectName(QStringLiteral("kasa-ayar-kasa"));
    kasa_->setPlaceholderText(QStringLiteral("Kasa seçin"));
    ks->addWidget(kasa_);
    d->addWidget(kasaSatiri_);
    connect(dn, &KasaAyarDenetleyici::firmaDegisti, this, &KasaAyarPenceresi::kasalariKur);
    kasalariKur();

    // 2. The printer: the installed ones, read once.
    d->addWidget(etiket(QStringLiteral("Fiş yazıcısı"), icerik));
    QList<DpxSecenek<QString>> yazicilar{{QString(), kVarsayilanYazici}};
    for (const QString &ad : dn->yazicilar())
        yazicilar.append({ad, ad});
    yazici_ = new DpxSecici<QString>(calisma.yazici(), yazicilar,
                                     tekAlanKaydi(dn, &KasaAyar::Degisiklik::yazici), icerik);
    yazici_->setObjectName(QStringLiteral("kasa-ayar-yazici"));
    // The width hint comes from the minimum length of 20 characters rather than the longest entry,
    // so a long printer name cannot widen the dialog.
    yazici_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    yazici_->setMinimumContentsLength(20);
    d->addWidget(yazici_);
    // The printer's own test page, to see that the chosen queue prints at all.
    testSayfasi_ = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Test sayfası yazdır"),
                                              .simge = kYazici,
                                              .eylem = [dn] { dn->testSayfasi(); },
                                              .ic = QMargins(10, 4, 10, 4)},
                                icerik);
    testSayfasi_->setObjectName(QStringLiteral("kasa-ayar-test-sayfasi"));
    d->addWidget(testSayfasi_, 0, Qt::AlignLeft);

    // 3. How it prints; the cut follows the mode.
    d->addSpacing(6);
    d->addWidget(etiket(QStringLiteral("Baskı yöntemi"), icerik));
    kip_ = new KasaIkiliSecim(QStringLiteral("Sürücü ile"), QStringLiteral("ESC/POS ham"), icerik);
    kip_->setObjectName(QStringLiteral("kasa-ayar-kip"));
    // Set silently and before the connection below. Choosing a mode also brings its cut, so
    // reporting the stored mode here could replace a cut the user had stored differently.
    kip_->seciliAyarla(calisma.kip() == KasaBaskiKipi::escpos ? 1 : 0);
    d->addWidget(kip_);
    kipNotu_ = not_(QString(), icerik);
    d->addWidget(kipNotu_);
    // The order matters: kipSec changes the cut in the working copy, and only then is the switch
    // set from it. For a click on the right half, sira is 1, the mode becomes escpos, and the
    // switch and the note follow. kes_ is created further down, which is fine because this runs
    // only on a click, after construction.
    connect(kip_, &KasaIkiliSecim::secildi, this, [this](int sira) {
        denetleyici_->kipSec(sira == 1 ? KasaBaskiKipi::escpos : KasaBaskiKipi::surucu);
        kes_->acikAyarla(denetleyici_->calisma().kes());
        kipGoster();
    });

    // 4. The paper.
    d->addSpacing(6);
    d->addWidget(etiket(QStringLiteral("Kağıt genişliği"), icerik));
    kagit_ = new KasaIkiliSecim(QStringLiteral("80 mm"), QStringLiteral("58 mm"), icerik);
    kagit_->setObjectName(QStringLiteral("kasa-ayar-kagit"));
    // Any width other than 58 shows as 80 mm; showing it writes nothing to the working copy.
    kagit_->seciliAyarla(calisma.kagitMm() == 58 ? 1 : 0);
    d->addWidget(kagit_);
    connect(kagit_, &KasaIkiliSecim::secildi, dn, [dn](int sira) {
        KasaAyar::Degisiklik dg;
        dg.kagitMm = sira == 1 ? 58 : 80;
        dn->degistir(dg);
    });

    // 5, 6. Cut and automatic printing.
    d->addSpacing(6);
    kes_ = anahtarSatiri(
        QStringLiteral("Fişten sonra kağıdı kes (ESC/POS)"),
        QStringLiteral("Sürücü zaten kesiyorsa kapatın. Sürücü kipinde kesme ayrı ham iş olarak gider."),
        calisma.kes(), d, icerik);
    kes_->setObjectName(QStringLiteral("kasa-ayar-kes"));
    // Writes the cut alone, so the user can still depart from what the mode brought without
    // changing the mode.
    connect(kes_, &KasaAnahtar::degisti, dn, tekAlanKaydi(dn, &KasaAyar::Degisiklik::kes));
    otomatik_ = anahtarSatiri(QStringLiteral("Satıştan sonra fişi otomatik yazdır"), QString(),
                              calisma.otomatikYazdir(), d, icerik);
    otomatik_->setObjectName(QStringLiteral("kasa-ayar-otomatik"));
    connect(otomatik_, &KasaAnahtar::degisti, dn, tekAlanKaydi(dn, &KasaAyar::Degisiklik::otomatikYazdir));

    // 7. The theme, saved at once.
    d->addSpacing(6);
    d->addWidget(etiket(QStringLiteral("Satış ekranı teması"), icerik));
    tema_ = new KasaIkiliSecim(QStringLiteral("Açık"), QStringLiteral("Koyu"), icerik);
    tema_->setObjectName(QStringLiteral("kasa-ayar-tema"));
    tema_->seciliAyarla(calisma.koyuTema() ? 1 : 0);
    d->addWidget(tema_);
    // Goes through temaSec rather than degistir, because the theme is stored when picked and so is
    // not dropped with the unsaved edits.
    connect(tema_, &KasaIkiliSecim::secildi, dn, [dn](int sira) { dn->temaSec(sira == 1); });

    // 8. Scan sounds.
    d->addSpacing(6);
    ses_ = anahtarSatiri(QStringLiteral("Okutma sesleri"), QString(), calisma.ses(), d, icerik);
    ses_->setObjectName(QStringLiteral("kasa-ayar-ses"));
    connect(ses_, &KasaAnahtar::degisti, dn, tekAlanKaydi(dn, &KasaAyar::Degisiklik::ses));

    // 9. Idle lock. A stored value the list lacks shows as 5 yet stays until one is picked.
    d->addSpacing(6);
    d->addWidget(etiket(QStringLiteral("Boşta kalınca kilitle"), icerik));
    // Zero is a real choice, not a missing value: 0 is listed as "Kapalı", 15 as "15 dakika".
    QList<DpxSecenek<int>> dakikalar;
    for (const int dk : kBostaDakikalari)
        dakikalar.append(
            {dk, dk == 0 ? QStringLiteral("Kapalı") : QString::number(dk) + QStringLiteral(" dakika")});
    // A stored 10 shows as itself, while a stored 7 is not in the list and shows as 5; only the
    // display falls back, the working copy keeps 7.
    const int gosterilen = kBostaDakikalari.contains(calisma.bostaKilitDk()) ? calisma.bostaKilitDk() : 5;
    bosta_ = new DpxSecici<int>(gosterilen, dakikalar, tekAlanKaydi(dn, &KasaAyar::Degisiklik::bostaKilitDk),
                                icerik);
    bosta_->setObjectName(QStringLiteral("kasa-ayar-bosta"));
    d->addWidget(bosta_);

    d->addSpacing(12);
    test_ = new DpxDugme(DpxDugmeAyari{.etiket = QStringLiteral("Test fişi yazdır"),
                                       .simge = kYazici,
                                       .eylem =
                                           [dn] {
                                               // The returned task is dropped on purpose of the
                                               // call: a QCoro task starts at once and runs on
                                               // without its handle. Progress and outcome come back
                                               // through mesgulDegisti and bildirim.
                                               dn->testFisi();
                                           }},
                         icerik);
    test_->setObjectName(QStringLiteral("kasa-ayar-test"));
    d->addWidget(test_, 0, Qt::AlignLeft);

    connect(dn, &KasaAyarDenetleyici::mesgulDegisti, this, &KasaAyarPenceresi::mesgulGoster);
    connect(dn, &KasaAyarDenetleyici::bildirim, this,
            [this](const QString &baslik, const QString &alt, bool hata) {
                dpxBildirim(this, baslik, DpxBildirimAyari{.alt = alt, .hata = hata});
            });
    // Fills the note, created empty above, for the stored mode. The busy state needs no such first
    // call, since both buttons are made with their idle labels.
    kipGoster();
}

const KasaAyar &KasaAyarPenceresi::calisma() const {
    return denetleyici_->calisma();
}

bool KasaAyarPenceresi::testSuruyor() const {
    return denetleyici_->testSuruyor();
}

void KasaAyarPenceresi::kasalariKur() {
    QList<DpxSecenek<qint64>> kasalar;
    for (const KasaTanim &k : denetleyici_->kasalar())
        kasalar.append({k.id, k.ad});
    // The options must be replaced before an index is set, because the index below counts in the
    // new list.
    kasa_->setOgeler(kasalar);
    // No till stored for the firm: the prompt shows, not the first till.
    const qint64 secili = denetleyici_->seciliKasa();
    // With tills 4, 7 and 9, a stored 7 gives index 1. A stored 0 fails the loop's condition at
    // once and leaves -1, which clears the selection so the placeholder appears.
    int sira = -1;
    for (int i = 0; secili > 0 && i < kasalar.size(); ++i)
        if (kasalar.at(i).deger == secili)
            sira = i;
    kasa_->setCurrentIndex(sira);
    // With one till or none there is nothing to choose, so the whole row is hidden, label
    // included. This runs again on a change of firm and can bring the row back.
    kasaSatiri_->setVisible(kasalar.size() >= 2);
}

// Reads the mode from the controller, not from kip_, so the note describes what the working copy
// holds.
void KasaAyarPenceresi::kipGoster() {
    kipNotu_->setText(kipNotu(denetleyici_->calisma().kip()));
}

// One signal serves both tests, so both buttons are redrawn from their own flags. While one test
// runs its button is disabled against a second start, and the other stays usable.
void KasaAyarPenceresi::mesgulGoster() {
    const bool fis = denetleyici_->testSuruyor();
    test_->setEnabled(!fis);
    test_->setEtiket(fis ? QStringLiteral("Gönderiliyor…") : QStringLiteral("Test fişi yazdır"));
    const bool sayfa = denetleyici_->testSayfasiSuruyor();
    testSayfasi_->setEnabled(!sayfa);
    testSayfasi_->setEtiket(sayfa ? QStringLiteral("Gönderiliyor…") : QStringLiteral("Test sayfası yazdır"));
}

// Null before pencereAyarla is called and again once the window is destroyed, since pencere_ is a
// QPointer. The button is found by object name, so the name here must match the one the frame
// gives it.
DpxDugme *KasaAyarPenceresi::vazgecDugmesi() const {
    return pencere_ ? pencere_->findChild<DpxDugme *>(QStringLiteral("vazgec")) : nullptr;
}

DpxDugme *KasaAyarPenceresi::kaydetDugmesi() const {
    return pencere_ ? pencere_->findChild<DpxDugme *>(QStringLiteral("birincil")) : nullptr;
}

// The till list is taken by value, so it lives in the coroutine itself. The session is only
// referenced, here and in the controller, and must outlive the window.
QCoro::Task<> ksAyarAc(QWidget *baglam, Kapsayici &oturum, QList<KasaTanim> kasalar) {
    auto *govde = new KasaAyarPenceresi(oturum, std::move(kasalar));
    KasaAyarDenetleyici *dn = govde->denetleyici();
    auto *pencere = new DpxFormPenceresi(
        {.baslik = QStringLiteral("Kasa ayarları (bu bilgisayar)"), .govde = govde, .enFazlaGenislik = 520});
    pencere->setObjectName(QStringLiteral("kasa-ayar-cercevesi"));
    govde->pencereAyarla(pencere);
    // The frame may ask about unsaved edits after the body has been destroyed; the guarded pointer
    // is then null and the answer is that nothing is unsaved.
    const QPointer<KasaAyarDenetleyici> izle(dn);
    pencere->kirliIslevAyarla([izle] { return izle && izle->kirli(); });
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, dn, [dn] { dn->kaydet(); });
    // Closing hangs on kaydedildi alone, so the window stays open with its edits until the write
    // is reported.
    QObject::connect(dn, &KasaAyarDenetleyici::kaydedildi, pencere, [pencere] { pencere->bitir(true); });
    co_await formPenceresiAc(baglam, pencere);
}

} // namespace tarvix
