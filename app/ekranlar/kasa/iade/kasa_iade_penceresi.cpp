/*
 * Draws the return window from a controller that holds the state: a form page, a page for a
 * pending return and a result page, with a message strip and three footer buttons. Fields and
 * buttons call the controller, its degisti signal comes back, and yenile then picks the page and
 * writes everything from the controller again. The candidates, return rows and payment part are
 * rebuilt only when a signature string of what they show has changed. ksIadeAc joins it all:
 * controller first, then this window, then the frame, then the dialog it waits on.
 */
#include "app/ekranlar/kasa/iade/kasa_iade_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/iade/kasa_iade_denetleyici.h"
#include "app/ekranlar/kasa/iade/kasa_iade_kurallari.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// These are worked out once at program start, so a colour changed later would not reach them.
const QString kHata = Tema::stilRengi(Tema::Palet::kirmizi600);
const QString kGri = Tema::stilRengi(Tema::Palet::gri500);
const QString kUyari = Tema::stilRengi(Tema::Palet::amber700);

// Labels wrap by default; a caller that needs a single line, as for amounts, turns wrapping off on
// the returned label.
QLabel *etiket(const QString &metin, QWidget *ust, const QString &renk = Tema::stilRengi(Tema::Palet::gri900),
               qreal boy = 13, bool kalin = false) {
    auto *e = dpxDuzEtiket(metin, ust);
    // Product names, cashier names and messages go into these labels, so "<" or "&" in them must
    // show as typed and not be read as markup.
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setFont(dpxYazi(boy, kalin ? QFont::DemiBold : QFont::Normal));
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(renk));
    return e;
}

// The disabled look matters here: the form locks its fields while a request runs, and the user has
// to see that.
QLineEdit *alan(const char *anahtar, const QString &ipucu, QWidget *ust) {
    auto *a = new QLineEdit(ust);
    a->setObjectName(QString::fromLatin1(anahtar));
    a->setPlaceholderText(ipucu);
    a->setFont(dpxYazi(13.5));
    a->setMinimumHeight(36);
    a->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 8px; padding: 0 10px; "
                                    "background: %2; color: %3; } QLineEdit:focus { border-color: %4; } "
                                    "QLineEdit:disabled { background: %5; color: %6; }")
                         .arg(Tema::stilRengi(Tema::Palet::gri300), Tema::stilRengi(Tema::Palet::beyaz),
                              Tema::stilRengi(Tema::Palet::gri900), Tema::stilRengi(Tema::Palet::mavi600),
                              Tema::stilRengi(Tema::Palet::gri100), Tema::stilRengi(Tema::Palet::gri400)));
    return a;
}

// Makes both PIN fields, the form's and the pending page's. They share one object name, so a
// search by name under the window finds two.
QLineEdit *pinAlani(QWidget *ust) {
    QLineEdit *a = alan("kasa-iade-pin", QStringLiteral("••••••"), ust);
    a->setEchoMode(QLineEdit::Password);
    a->setMaxLength(6);
    a->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    // The pattern lets an empty or short PIN through, because each keystroke on the way to six
    // digits must be acceptable; a complete PIN is not enforced here. The field owns the
    // validator.
    a->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), a));
    return a;
}

// The action may be empty, as for two of the footer buttons, which get theirs later in
// dugmeleriYenile.
DpxDugme *dugme(const char *anahtar, const QString &metin, bool birincil, std::function<void()> eylem,
                QWidget *ust) {
    auto *d =
        new DpxDugme(DpxDugmeAyari{.etiket = metin, .birincil = birincil, .eylem = std::move(eylem)}, ust);
    d->setObjectName(QString::fromLatin1(anahtar));
    return d;
}

// A box in the warning style.
QFrame *uyariKutusu(const char *anahtar, QWidget *ust) {
    auto *k = new QFrame(ust);
    k->setObjectName(QString::fromLatin1(anahtar));
    // The rule names this one frame. QLabel is a QFrame too, so a plain QFrame rule would draw the
    // border round each label inside the box.
    k->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
            .arg(QString::fromLatin1(anahtar), Tema::stilRengi(Tema::Palet::amber50),
                 Tema::stilRengi(Tema::Palet::amber200)));
    return k;
}

QFrame *cizgi(QWidget *ust) {
    auto *c = new QFrame(ust);
    c->setFixedHeight(1);
    c->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(Tema::Palet::gri200)));
    return c;
}

// Removes a rebuilt part's children once the current event is done: a button may be removing
// its own row from inside its click.
void bosalt(QWidget *kutu) {
    for (QWidget *w : kutu->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The old widgets live on until the event loop deletes them, so they are hidden now. An
        // explicit hide also marks them, and sonucuYenile relies on that mark: it shows just the
        // children that were never shown or hidden by hand, so the old ones stay out of sight.
        w->hide();
        w->deleteLater();
    }
    // The layout has to go at once, since a widget that still has one does not accept another.
    // Deleting it leaves the widgets themselves alone, and on the first drawing there is none,
    // which delete accepts.
    delete kutu->layout();
}

// Whether a part shows something else now (imza differs from the last one drawn): then its old
// rows go and it stays hidden until the new ones are in.
bool yenidenCizilecek(QWidget *kutu, QString &sonImza, const QString &imza) {
    // The caller stops here on false, so rows keep their focus and pressed state through refreshes
    // that change nothing they show. Anything a row shows or enables by must therefore be part of
    // its signature.
    if (imza == sonImza)
        return false;
    sonImza = imza;
    bosalt(kutu);
    kutu->hide();
    return true;
}

// A part's new column of rows.
QVBoxLayout *kutuDizisi(QWidget *kutu, const QMargins &kenar, int aralik) {
    auto *d = dpxDikeyDuzen(kutu, aralik, kenar);
    return d;
}

// Typed text goes to the controller and comes back through yenile. Setting the same text again
// would throw the cursor to the end while the user is editing in the middle, so equal text is left
// alone.
void alanMetni(QLineEdit *a, const QString &metin) {
    if (a->text() != metin)
        a->setText(metin);
}

} // namespace

KasaIadePenceresi::KasaIadePenceresi(KasaIadeDenetleyici *denetleyici, QWidget *ust)
    : QWidget(ust), d_(denetleyici) {
    setObjectName(QStringLiteral("kasa-iade-penceresi"));
    // From here on the window owns the controller and deletes it with itself; the caller must not
    // delete it.
    d_->setParent(this);
    // The widgets must exist before the signals are connected and before yenile runs, as both use
    // them without a null check.
    kur();
    connect(d_, &KasaIadeDenetleyici::degisti, this, &KasaIadePenceresi::yenile);
    // The product box is the one field whose text the controller does not hand back. What was
    // typed stays until the controller reports the product added, so an entry that brought nothing
    // can be corrected.
    connect(d_, &KasaIadeDenetleyici::urunEklendi, this, [this] { urun_->clear(); });
    // Choosing a mode puts the focus in that mode's field, so that the next scan lands there and
    // not on the button.
    connect(fissizKip_, &QAbstractButton::clicked, this, [this] { urun_->setFocus(); });
    connect(fisliKip_, &QAbstractButton::clicked, this, [this] { fisNo_->setFocus(); });
    // The scanner types into the receipt number at once, unless a receipt came with the window.
    QTimer::singleShot(0, this, [this] {
        // This is tested when the timer fires, after the constructor has returned and the caller
        // has gone on with building the dialog.
        if (!d_->fis())
            fisNo_->setFocus();
    });
    // The PIN may have been typed on either page, so both fields are emptied. clear() does not
    // send textEdited, so this does not call pinAyarla back.
    connect(d_, &KasaIadeDenetleyici::pinTemizlendi, this, [this] {
        pin_->clear();
        bekleyenPin_->clear();
    });
    // No signal has come yet, so the first page, texts and button tasks are set by hand.
    yenile();
}

// The frame gets these three pointers once, when it is built. The buttons must stay the same
// objects for the window's life, which is why dugmeleriYenile changes their name, text and action
// and does not replace them.
QList<QWidget *> KasaIadePenceresi::eylemler() const {
    return {sol_, birak_, sag_};
}

// Builds the fixed parts once. The texts, the visible page and the enabled state are left to
// yenile, and the result page stays an empty widget until sonucuYenile fills it.
void KasaIadePenceresi::kur() {
    QVBoxLayout *dizi = kutuDizisi(this, QMargins(0, 0, 0, 0), 0);
    sayfalar_ = new QStackedWidget(this);
    dizi->addWidget(sayfalar_, 1);

    formKaydirma_ = dpxDikeyKaydirma(sayfalar_);
    // formKur returns a form without a parent; the scroll area takes ownership of it here.
    formKaydirma_->setWidget(formKur());
    sayfalar_->addWidget(formKaydirma_);
    sayfalar_->addWidget(bekleyenKur());
    sonuc_ = new QWidget(sayfalar_);
    sonuc_->setObjectName(QStringLiteral("kasa-iade-sonuc"));
    sayfalar_->addWidget(sonuc_);

    durumAlani_ = dpxKaydirmaAlani(this);
    durumAlani_->setObjectName(QStringLiteral("kasa-iade-durum"));
    // A long message scrolls inside the strip and does not push the form out of the window.
    durumAlani_->setMaximumHeight(160);
    durum_ = new QLabel(durumAlani_);
    // This label reads markup, unlike those made by etiket, so durumuYenile has to escape each
    // message it puts in.
    durum_->setTextFormat(Qt::RichText);
    durum_->setWordWrap(true);
    durum_->setFont(dpxYazi(13));
    durum_->setContentsMargins(20, 8, 20, 8);
    durumAlani_->setWidget(durum_);
    dizi->addWidget(durumAlani_);

    // The left and right buttons have no action yet; dugmeleriYenile gives them one on the first
    // refresh. The middle one keeps the same task throughout.
    sol_ = dugme("kasa-iade-kapat", QStringLiteral("Vazgeç"), false, {}, this);
    birak_ = dugme(
        "kasa-iade-birak", QStringLiteral("Bırak"), false, [this] { d_->birak(); }, this);
    sag_ = dugme("kasa-iade-gonder", QStringLiteral("İade et"), true, {}, this);
}

// Lays out the form from top to bottom. The candidates, the return rows and the payment part are
// placed as empty widgets here to hold their position, and their own refresh methods fill them.
QWidget *KasaIadePenceresi::formKur() {
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("kasa-iade-form"));
    QVBoxLayout *d = kutuDizisi(form, QMargins(20, 16, 20, 16), 10);

    kipSatiri_ = new QWidget(form);
    auto *kip = dpxYatayDuzen(kipSatiri_, 8);
    fisliKip_ = dugme(
        "kasa-iade-kip-fisli", QStringLiteral("Fiş ile"), true, [this] { d_->kipSec(false); }, kipSatiri_);
    fissizKip_ = dugme(
        "kasa-iade-kip-fissiz", QStringLiteral("Fişsiz (yönetici PIN'i)"), false,
        [this] { d_->kipSec(true); }, kipSatiri_);
    kip->addWidget(fisliKip_);
    kip->addWidget(fissizKip_);
    kip->addStretch(1);
    d->addWidget(kipSatiri_);

    fisBolumu_ = new QWidget(form);
    QVBoxLayout *fd = kutuDizisi(fisBolumu_, QMargins(0, 0, 0, 0), 6);
    fd->addWidget(etiket(QStringLiteral("Fiş no"), fisBolumu_, kGri, 12.5, true));
    auto *fisSatiri = new QHBoxLayout;
    fisNo_ = alan("kasa-iade-fisno", QStringLiteral("Fişteki numarayı okutun ya da yazın"), fisBolumu_);
    // textEdited fires for the user's typing and not for setText. With textChanged, the text that
    // yenile writes back would run into the controller again.
    connect(fisNo_, &QLineEdit::textEdited, this, [this](const QString &m) { d_->fisNoAyarla(m); });
    // A scanner that ends its code with Return starts the search by itself, the same as the
    // button.
    connect(fisNo_, &QLineEdit::returnPressed, this, [this] { d_->fisGetir(); });
    getir_ = dugme(
        "kasa-iade-getir", QStringLiteral("Getir"), false, [this] { d_->fisGetir(); }, fisBolumu_);
    fisSatiri->addWidget(fisNo_, 1);
    fisSatiri->addWidget(getir_);
    fd->addLayout(fisSatiri);
    aramaMesaji_ = etiket(QString(), fisBolumu_, kHata);
    aramaMesaji_->setObjectName(QStringLiteral("kasa-iade-arama-mesaji"));
    fd->addWidget(aramaMesaji_);
    adaylar_ = new QWidget(fisBolumu_);
    fd->addWidget(adaylar_);
    fisBilgisi_ = etiket(QString(), fisBolumu_, kGri);
    fisBilgisi_->setObjectName(QStringLiteral("kasa-iade-fis-bilgisi"));
    fd->addWidget(fisBilgisi_);
    d->addWidget(fisBolumu_);

    urunBolumu_ = new QWidget(form);
    QVBoxLayout *ud = kutuDizisi(urunBolumu_, QMargins(0, 0, 0, 0), 6);
    ud->addWidget(etiket(QStringLiteral("Ürün"), urunBolumu_, kGri, 12.5, true));
    urun_ =
        alan("kasa-iade-urun", QStringLiteral("Barkod okutun ya da ürün adı yazın (3*barkod)"), urunBolumu_);
    // The raw text is handed over, with a count such as "3*" still in it; the controller takes it
    // apart.
    connect(urun_, &QLineEdit::returnPressed, this, [this] { d_->urunEkle(urun_->text()); });
    ud->addWidget(urun_);
    d->addWidget(urunBolumu_);

    satirlar_ = new QWidget(form);
    satirlar_->setObjectName(QStringLiteral("kasa-iade-satirlar"));
    d->addWidget(satirlar_);
    odeme_ = new QWidget(form);
    d->addWidget(odeme_);

    // The whole approval part is one widget, so formuYenile can show or hide it in one step while
    // the note, the approver and the PIN keep their contents.
    onayBolumu_ = new QWidget(form);
    onayBolumu_->setObjectName(QStringLiteral("kasa-iade-onay"));
    QVBoxLayout *od = kutuDizisi(onayBolumu_, QMargins(0, 4, 0, 0), 6);
    onayNotu_ =
        etiket(QStringLiteral("İade yetkiniz yok: iade yetkili bir yöneticinin onayı (kullanıcı adı + kasa "
                              "PIN'i) gerekir."),
               onayBolumu_, kUyari);
    onayNotu_->setObjectName(QStringLiteral("kasa-iade-onay-notu"));
    od->addWidget(onayNotu_);
    auto *onaySatiri = new QHBoxLayout;
    onaySatiri->setSpacing(12);
    auto *sol = new QVBoxLayout;
    sol->setSpacing(4);
    onaylayanEtiketi_ = etiket(QString(), onayBolumu_, kGri, 12.5, true);
    onaylayan_ = alan("kasa-iade-onaylayan", QString(), onayBolumu_);
    connect(onaylayan_, &QLineEdit::textEdited, this, [this](const QString &m) { d_->onaylayanAyarla(m); });
    onaylayanYardimi_ = etiket(QString(), onayBolumu_, kGri, 11.5);
    sol->addWidget(onaylayanEtiketi_);
    sol->addWidget(onaylayan_);
    sol->addWidget(onaylayanYardimi_);
    auto *sag = new QVBoxLayout;
    sag->setSpacing(4);
    pin_ = pinAlani(onayBolumu_);
    // Both PIN fields feed the same value in the controller, so what is typed here also appears in
    // the pending page's field.
    connect(pin_, &QLineEdit::textEdited, this, [this](const QString &m) { d_->pinAyarla(m); });
    sag->addWidget(etiket(QStringLiteral("Yönetici PIN'i"), onayBolumu_, kGri, 12.5, true));
    sag->addWidget(pin_);
    sag->addWidget(etiket(QStringLiteral("İade yetkili kullanıcının kasa PIN'i"), onayBolumu_, kGri, 11.5));
    onaySatiri->addLayout(sol, 3);
    onaySatiri->addLayout(sag, 2);
    od->addLayout(onaySatiri);
    // This note lies inside the approval part, so it can be seen only while that part is shown.
    fissizNotu_ = etiket(QStringLiteral("Fişsiz iade yalnız nakit ödenir ve kasadan para çıkışı yazılır."),
                         onayBolumu_, kGri, 12);
    od->addWidget(fissizNotu_);
    d->addWidget(onayBolumu_);

    d->addWidget(etiket(QStringLiteral("Açıklama (isteğe bağlı)"), form, kGri, 12.5, true));
    aciklama_ = alan("kasa-iade-aciklama", QString(), form);
    connect(aciklama_, &QLineEdit::textEdited, this, [this](const QString &m) { d_->aciklamaAyarla(m); });
    d->addWidget(aciklama_);
    d->addStretch(1);
    return form;
}

// Lays out the page that blocks new returns while an earlier one is unsettled. It offers no
// amounts or rows to edit: retrying must send the same operation, so the PIN is the only thing to
// type.
QWidget *KasaIadePenceresi::bekleyenKur() {
    bekleyen_ = new QWidget(sayfalar_);
    QVBoxLayout *d = kutuDizisi(bekleyen_, QMargins(20, 16, 20, 16), 10);
    QFrame *kutu = uyariKutusu("kasa-iade-bekleyen", bekleyen_);
    QVBoxLayout *k = kutuDizisi(kutu, QMargins(16, 14, 16, 14), 8);
    k->addWidget(
        etiket(QStringLiteral("Önceki iade tamamlanmadı ya da sonucu belirsiz"), kutu, kUyari, 15, true));
    bekleyenSatiri_ = etiket(QString(), kutu, Tema::stilRengi(Tema::Palet::gri700));
    k->addWidget(bekleyenSatiri_);
    k->addWidget(etiket(
        QStringLiteral("Yeni iade yapılamaz. Müşteriye para vermeden önce \"Aynı işlemle tekrar dene\" "
                       "(çift iade oluşmaz) ya da sunucuya sorup \"Bırak\"."),
        kutu, Tema::stilRengi(Tema::Palet::gri700)));
    // The PIN fields sit in a widget of their own because a stored return that needs no PIN hides
    // them and keeps the rest of the box.
    bekleyenPinBolumu_ = new QWidget(kutu);
    QVBoxLayout *p = kutuDizisi(bekleyenPinBolumu_, QMargins(0, 4, 0, 0), 4);
    bekleyenOnaylayan_ = etiket(QString(), bekleyenPinBolumu_, Tema::stilRengi(Tema::Palet::gri700));
    p->addWidget(bekleyenOnaylayan_);
    p->addWidget(etiket(QStringLiteral("Yönetici PIN'i"), bekleyenPinBolumu_, kGri, 12.5, true));
    bekleyenPin_ = pinAlani(bekleyenPinBolumu_);
    bekleyenPin_->setMaximumWidth(220);
    connect(bekleyenPin_, &QLineEdit::textEdited, this, [this](const QString &m) { d_->pinAyarla(m); });
    p->addWidget(bekleyenPin_);
    bekleyenPinYardimi_ = etiket(QString(), bekleyenPinBolumu_, kGri, 11.5);
    p->addWidget(bekleyenPinYardimi_);
    k->addWidget(bekleyenPinBolumu_);
    d->addWidget(kutu);
    // Two labels, since two texts can be due at once: the controller's general message here and
    // the text about the failed or uncertain send below it.
    bekleyenMesaj_ = etiket(QString(), bekleyen_, kHata);
    bekleyenHata_ = etiket(QString(), bekleyen_, kHata);
    bekleyenHata_->setObjectName(QStringLiteral("kasa-iade-bekleyen-hata"));
    d->addWidget(bekleyenMesaj_);
    d->addWidget(bekleyenHata_);
    d->addStretch(1);
    return bekleyen_;
}

// Redraws the whole window from the controller and may be called at any time after kur. Only the
// visible page is refreshed; the others catch up when they are next chosen, because this method
// refreshes a page each time it selects it.
void KasaIadePenceresi::yenile() {
    const KasaIadeDenetleyici::Gorunum g = d_->gorunum();
    if (g == KasaIadeDenetleyici::Gorunum::sonuc) {
        sayfalar_->setCurrentWidget(sonuc_);
        sonucuYenile();
    } else if (g == KasaIadeDenetleyici::Gorunum::bekleyen) {
        sayfalar_->setCurrentWidget(bekleyen_);
        bekleyeniYenile();
    } else {
        sayfalar_->setCurrentWidget(formKaydirma_);
        formuYenile();
    }
    durumuYenile();
    dugmeleriYenile();
    // The nearest frame above is told whether it may offer closing. In the call from the
    // constructor the window is not in its frame yet, so the loop finds none and nothing is set;
    // later refreshes do reach it.
    for (QWidget *p = parentWidget(); p; p = p->parentWidget())
        if (auto *cerceve = qobject_cast<KsPencere *>(p)) {
            cerceve->kapatilabilirAyarla(!d_->kapatmaEngelli());
            break;
        }
}

// Writes the controller's state into the form. Nearly everything is locked by mesgul; the PIN
// field follows a rule of its own, further down.
void KasaIadePenceresi::formuYenile() {
    const bool mesgul = d_->mesgul();
    const bool fissiz = d_->fissiz();
    // Where returns without a receipt are not possible there is nothing to choose, so the mode row
    // goes away.
    kipSatiri_->setVisible(d_->fissizOlabilir());
    fisliKip_->setBirincil(!fissiz);
    fissizKip_->setBirincil(fissiz);
    fisliKip_->setEnabled(!mesgul);
    fissizKip_->setEnabled(!mesgul);

    fisBolumu_->setVisible(!fissiz);
    urunBolumu_->setVisible(fissiz);
    // The number can also come from outside the field, as when the window opens with a receipt, so
    // it is written back on each refresh.
    alanMetni(fisNo_, d_->fisNoMetni());
    fisNo_->setEnabled(!mesgul);
    getir_->setEtiket(d_->yukleniyor() ? QStringLiteral("Getiriliyor…") : QStringLiteral("Getir"));
    getir_->setEnabled(!mesgul && !d_->yukleniyor());
    aramaMesaji_->setText(d_->aramaMesaji());
    aramaMesaji_->setVisible(!d_->aramaMesaji().isEmpty());
    adaylariYenile();
    if (const auto &f = d_->fis()) {
        QStringList parcalar{f->fisNo, ksTarihSaat(f->tarih), ksPara(f->toplam)};
        // An empty part is dropped before joining, or two separators would stand side by side.
        parcalar.removeAll(QString());
        fisBilgisi_->setText(parcalar.join(QStringLiteral(" · ")));
        fisBilgisi_->show();
    } else {
        fisBilgisi_->hide();
    }
    urun_->setEnabled(!mesgul);

    satirlariYenile();
    odemeyiYenile();

    const bool yetkili = d_->iadeYetkisi();
    // After an uncertain send the retry uses the stored record, and that record may need a PIN
    // even where the form as it stands would not. The PIN field has to stay reachable then.
    const bool belirsizPinli = d_->akis()->asama() == KsAkisAsamasi::belirsiz && d_->kayitPinGerekli();
    onayBolumu_->setVisible(d_->onayGerekli() || belirsizPinli);
    onayNotu_->setVisible(!yetkili);
    onaylayanEtiketi_->setText(yetkili ? QStringLiteral("Onaylayan (isteğe bağlı)")
                                       : QStringLiteral("Onaylayan yönetici"));
    onaylayanYardimi_->setText(yetkili
                                   ? QStringLiteral("Boşsa PIN sizin; yöneticinin kullanıcı adı/e-postası")
                                   : QStringLiteral("İade yetkili yöneticinin kullanıcı adı / e-postası"));
    alanMetni(onaylayan_, d_->onaylayan());
    onaylayan_->setEnabled(!mesgul);
    alanMetni(pin_, d_->pin());
    // The PIN stays open in one state on purpose: an uncertain send whose record needs it, since
    // the retry asks for it again. During sending or querying it is locked, and for an uncertain
    // record that needs no PIN it is locked too.
    const bool gonderiyor = d_->akis()->asama() == KsAkisAsamasi::gonderiliyor || d_->akis()->sorguluyor();
    pin_->setEnabled(!gonderiyor &&
                     (d_->akis()->asama() != KsAkisAsamasi::belirsiz || d_->kayitPinGerekli()));
    fissizNotu_->setVisible(fissiz);
    alanMetni(aciklama_, d_->aciklama());
    aciklama_->setEnabled(!mesgul);
}

void KasaIadePenceresi::adaylariYenile() {
    // The two flags are part of the signature because the buttons' enabled state is set while
    // drawing. Idle, with sales 12 and 15 found, it reads "00|12|15"; during loading it starts
    // with "1", so the buttons are redrawn as disabled.
    QString imza = QString::number(d_->yukleniyor()) + QString::number(d_->mesgul());
    for (const KasaIadeAdayi &a : d_->adaylar())
        imza += QLatin1Char('|') + QString::number(a.satisId);
    if (!yenidenCizilecek(adaylar_, adayImzasi_, imza))
        return;
    QVBoxLayout *d = kutuDizisi(adaylar_, QMargins(0, 0, 0, 0), 4);
    // At most the first 20 candidates become buttons. The signature runs over all of them, so a
    // change further down the list redraws as well.
    const QList<KasaIadeAdayi> adaylar = d_->adaylar().mid(0, 20);
    for (const KasaIadeAdayi &a : adaylar) {
        QStringList parcalar{a.fisNo, ksTarihSaat(a.tarih)};
        if (!a.kasiyer.isEmpty())
            parcalar.append(a.kasiyer);
        const QString metin = parcalar.join(QStringLiteral(" · ")) + QStringLiteral("   ") +
                              ksSayi(a.toplam) + QStringLiteral(" ₺");
        // The button keeps its own copy of the candidate. The controller's list may be replaced
        // before the old button is gone, so a reference into it would not do.
        DpxDugme *b = dugme(
            "", metin, false, [this, a] { d_->detayGetir(a); }, adaylar_);
        b->setObjectName(QStringLiteral("kasa-iade-aday-") + QString::number(a.satisId));
        b->setEnabled(!d_->mesgul() && !d_->yukleniyor());
        d->addWidget(b);
    }
    // yenidenCizilecek left the part hidden; it comes back now that the rows are in, unless there
    // are none.
    adaylar_->setVisible(!adaylar.isEmpty());
}

// Draws one framed row for each returned product, with its quantity buttons. The rows hold no
// quantity themselves: a click goes to the controller, and its signal brings a new drawing.
void KasaIadePenceresi::satirlariYenile() {
    const bool mesgul = d_->mesgul();
    QString imza = QString::number(mesgul);
    for (const KasaIadeSatiri &s : d_->satirlar())
        imza += QStringLiteral("|%1/%2/%3/%4").arg(s.urunId).arg(s.satirId).arg(s.birim).arg(s.miktar);
    if (!yenidenCizilecek(satirlar_, satirImzasi_, imza))
        return;
    QVBoxLayout *d = kutuDizisi(satirlar_, QMargins(0, 4, 0, 0), 6);
    const QList<KasaIadeSatiri> &satirlar = d_->satirlar();
    // The buttons remember the row's index and not the row. The index holds because adding,
    // removing or moving rows changes the signature, and the buttons are then made anew.
    for (int i = 0; i < satirlar.size(); ++i) {
        const KasaIadeSatiri &s = satirlar.at(i);
        auto *satir = new QFrame(satirlar_);
        satir->setObjectName(QStringLiteral("kasa-iade-satir-%1").arg(i));
        satir->setStyleSheet(
            QStringLiteral("QFrame#kasa-iade-satir-%1 { border: 1px solid %2; border-radius: 10px; "
                           "background: %3; }")
                .arg(QString::number(i), Tema::stilRengi(Tema::Palet::gri200),
                     Tema::stilRengi(Tema::Palet::beyaz)));
        auto *h = dpxYatayDuzen(satir, 8, {12, 8, 8, 8});
        auto *sol = new QVBoxLayout;
        sol->setSpacing(2);
        QLabel *ad = etiket(s.ad, satir, Tema::stilRengi(Tema::Palet::gri900), 13.5, true);
        ad->setWordWrap(false);
        // A long name would otherwise set the row's least width and push the buttons aside. The
        // name is cut at 330 pixels below, and the tooltip keeps it whole.
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        ad->setText(QFontMetrics(ad->font()).elidedText(s.ad, Qt::ElideRight, 330));
        ad->setToolTip(s.ad);
        QString alt = ksPara(s.birimFiyat) + QStringLiteral(" / ") + s.birim;
        // kSinirsiz stands for a row without an upper limit, so no "en çok" is written for it.
        if (s.enFazla < KasaIadeSatiri::kSinirsiz)
            alt += QStringLiteral(" · en çok ") + ksMiktar(s.enFazla);
        if (s.elle)
            alt += QStringLiteral(" · elle satış (stok yok)");
        sol->addWidget(ad);
        sol->addWidget(etiket(alt, satir, kGri, 12));
        h->addLayout(sol, 1);
        DpxDugme *azalt = dugme(
            "azalt", QStringLiteral("−"), false, [this, i] { d_->azalt(i); }, satir);
        azalt->setToolTip(QStringLiteral("Azalt"));
        // A row at zero stays in the list with this button off, so it can be raised again.
        azalt->setEnabled(!mesgul && s.miktar > 0);
        QLabel *miktar = etiket(ksMiktar(s.miktar), satir, Tema::stilRengi(Tema::Palet::gri900), 15, true);
        miktar->setObjectName(QStringLiteral("miktar"));
        miktar->setWordWrap(false);
        miktar->setAlignment(Qt::AlignCenter);
        miktar->setMinimumWidth(44);
        DpxDugme *artir = dugme(
            "artir", QStringLiteral("+"), false, [this, i] { d_->artir(i); }, satir);
        artir->setToolTip(QStringLiteral("Artır"));
        // One more must fit under the cap, with a small allowance for rounding in fractional
        // quantities. With a cap of 3, quantity 2 gives 3 > 3.0001, which is false, so the button
        // is on; quantity 2.5 gives 3.5 and turns it off. The rest up to the cap can be entered
        // with "Miktar gir".
        artir->setEnabled(!mesgul && !(s.miktar + 1 > s.enFazla + 0.0001));
        DpxDugme *gir = dugme(
            "miktar-gir", QStringLiteral("Miktar gir"), false, [this, i] { d_->miktarGir(i); }, satir);
        gir->setEnabled(!mesgul);
        h->addWidget(azalt);
        h->addWidget(miktar);
        h->addWidget(artir);
        h->addWidget(gir);
        d->addWidget(satir);
    }
    satirlar_->setVisible(!satirlar.isEmpty());
}

// Draws the refund type buttons, the notes about how the sale was paid and the estimated amount.
// All of it depends on values from several places, so the signature gathers them first.
void KasaIadePenceresi::odemeyiYenile() {
    const bool mesgul = d_->mesgul();
    const bool fissiz = d_->fissiz();
    const QList<KsOdemeTipi> secenekler = d_->tipSecenekleri();
    // Without a receipt the list is empty, and the notes about the original payment do not appear.
    const QList<KasaOdeme> asil = d_->fis() ? d_->fis()->odemeler : QList<KasaOdeme>();
    QString imza = QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(mesgul)
                       .arg(fissiz)
                       .arg(d_->odemeTipi() ? int(d_->odemeTipi()->deger()) : -1)
                       .arg(d_->nakitYerine())
                       .arg(d_->tahmini())
                       .arg(d_->satirlar().size());
    // The amounts left for each type appear in the button texts, so they belong in the signature
    // too.
    for (auto it = d_->kalan().cbegin(); it != d_->kalan().cend(); ++it)
        imza += QStringLiteral("|%1=%2").arg(it.key()).arg(it.value());
    for (const KasaOdeme &o : asil)
        imza += QStringLiteral("|%1:%2").arg(int(o.tip.deger())).arg(o.tutar);
    // The order of the two tests matters. yenidenCizilecek must run even when the last row has
    // gone, because it is what clears and hides the old payment part; only then may the method
    // stop.
    if (!yenidenCizilecek(odeme_, odemeImzasi_, imza) || d_->satirlar().isEmpty())
        return;
    QVBoxLayout *d = kutuDizisi(odeme_, QMargins(0, 4, 0, 0), 8);
    d->addWidget(cizgi(odeme_));
    auto *satir = new QHBoxLayout;
    satir->setSpacing(6);
    satir->addWidget(
        etiket(QStringLiteral("İade ödemesi"), odeme_, Tema::stilRengi(Tema::Palet::gri700), 13, true));
    // Without a receipt there is no original payment to follow, and cash is the single type
    // offered.
    if (!fissiz) {
        DpxDugme *asilDugme = dugme(
            "kasa-iade-odeme-asil", QStringLiteral("Asıl ödemeye göre"), !d_->odemeTipi(),
            [this] { d_->odemeSec(std::nullopt); }, odeme_);
        asilDugme->setEnabled(!mesgul);
        satir->addWidget(asilDugme);
    }
    for (const KsOdemeTipi tip : secenekler) {
        QString metin = tip.etiket();
        // kalan is keyed by the type's number. A type that has an entry shows what is left, such
        // as "Kart (kalan 20,00 ₺)"; a type without one shows its name alone.
        if (d_->kalan().contains(int(tip.deger())))
            metin += QStringLiteral(" (kalan ") + ksSayi(d_->kalan().value(int(tip.deger()))) +
                     QStringLiteral(" ₺)");
        DpxDugme *b = dugme(
            "", metin, d_->odemeTipi() == tip, [this, tip] { d_->odemeSec(tip); }, odeme_);
        b->setObjectName(QStringLiteral("kasa-iade-odeme-") + tip.anahtar());
        b->setEnabled(!mesgul);
        satir->addWidget(b);
    }
    satir->addStretch(1);
    d->addLayout(satir);
    const bool nakitSecili = d_->odemeTipi() == KsOdemeTipi::nakit;
    // This warning appears under the same condition by which ksIadeOnayGerekli asks a user with
    // the refund right for approval: cash is chosen and takes the place of another payment.
    if (!fissiz && d_->nakitYerine() && nakitSecili) {
        QLabel *u = etiket(
            QStringLiteral("Kartla / yemek kartıyla / havaleyle ödenen kısım NAKİT iade edilecek: iade "
                           "yetkili yöneticinin kasa PIN'i gerekir (ya da \"Asıl ödemeye göre\" seçin)."),
            odeme_, kUyari);
        u->setObjectName(QStringLiteral("kasa-iade-nakit-yerine"));
        d->addWidget(u);
    }
    if (!fissiz && d_->fis()) {
        QStringList cumleler;
        if (const QString m = ksIadeAsilOdemeMetni(asil); !m.isEmpty())
            cumleler.append(QStringLiteral("Asıl fişin ödemesi: ") + m + QLatin1Char('.'));
        if (ksIadeAsilVeresiyeli(asil))
            cumleler.append(
                QStringLiteral("Veresiye payı her durumda müşterinin cari hesabına alacak yazılır (nakit "
                               "ödenmez)."));
        if (!cumleler.isEmpty() || ksIadeAsilVeresiyeli(asil)) {
            // This covers cash chosen for a sale with a non-cash share while nakitYerine is not
            // set: the user learns that cash for the card part would need a PIN. When nakitYerine
            // is set, the stronger warning above already says so.
            if (nakitSecili && !d_->nakitYerine() && ksIadeAsilNakitDisi(asil))
                cumleler.append(
                    QStringLiteral("Kartla ödenen kısmın nakit iadesi yönetici PIN onayı ister."));
            QLabel *ipucu = etiket(cumleler.join(QLatin1Char(' ')), odeme_, kGri, 12);
            ipucu->setObjectName(QStringLiteral("kasa-iade-asil-odeme"));
            d->addWidget(ipucu);
        }
    }
    auto *tutar = new QHBoxLayout;
    tutar->addWidget(
        etiket(QStringLiteral("İade tutarı (tahmini — kesin tutarı sunucu hesaplar)"), odeme_, kGri, 12.5),
        1);
    // This figure is an estimate and the label beside it says so; the result page shows the
    // amounts from the reply.
    QLabel *deger = etiket(ksPara(d_->tahmini()), odeme_, Tema::stilRengi(Tema::Palet::gri900), 16, true);
    deger->setObjectName(QStringLiteral("kasa-iade-tahmini"));
    deger->setWordWrap(false);
    tutar->addWidget(deger);
    d->addLayout(tutar);
    // The one place that shows the part again after yenidenCizilecek hid it, so an early return
    // leaves it hidden.
    odeme_->show();
}

// Describes the stored return from two sources: the record gives the description, estimate and
// time, and the stored body gives the items and the approver. Either may be absent, and the parts
// it would supply are then left out.
void KasaIadePenceresi::bekleyeniYenile() {
    QStringList parcalar;
    const std::optional<KasaBekleyenIslem> &k = d_->bekleyenKayit();
    // Without a stored body an empty object stands in, so the reads below find no fields and the
    // count is that of an empty list.
    const Json govde = d_->saklananGovde().value_or(Json::object());
    if (k && !k->aciklama.isEmpty())
        parcalar.append(k->aciklama);
    parcalar.append(QString::number(ksL(azAlan(govde, "items")).size()) + QStringLiteral(" kalem"));
    // An estimate of zero is taken as unknown and not shown. With a description, two items and 50
    // estimated the line reads like "… · 2 kalem · ~50,00 ₺", then the time.
    if (k && k->tahminiToplam > 0)
        parcalar.append(QStringLiteral("~") + ksPara(k->tahminiToplam));
    if (k && k->zaman.isValid())
        parcalar.append(k->zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    bekleyenSatiri_->setText(parcalar.join(QStringLiteral(" · ")));
    const bool pinli = d_->kayitPinGerekli();
    bekleyenPinBolumu_->setVisible(pinli);
    const QString onaylayan = ksS(azAlan(govde, "onay_kullanici"));
    bekleyenOnaylayan_->setText(QStringLiteral("Onaylayan: ") + onaylayan);
    bekleyenOnaylayan_->setVisible(!onaylayan.isEmpty());
    // The helper text says whose PIN the retry needs, judged by the stored body and not by the
    // mode now chosen in the form.
    bekleyenPinYardimi_->setText(
        ksIadeGovdesiFissiz(govde)
            ? QStringLiteral("Fişsiz iade: tekrar için yöneticinin kasa PIN'i")
            : QStringLiteral("Onaylı iade: tekrar için onaylayan yöneticinin kasa PIN'i"));
    alanMetni(bekleyenPin_, d_->pin());
    // The field is locked for as long as the window may not be closed.
    bekleyenPin_->setEnabled(!d_->kapatmaEngelli());
    bekleyenMesaj_->setText(d_->mesaj());
    bekleyenMesaj_->setVisible(!d_->mesaj().isEmpty());
    const KsAkisAsamasi a = d_->akis()->asama();
    // Outside these two stages the label is emptied as well as hidden, so an old error cannot come
    // back with the next refresh.
    const bool hataGoster = a == KsAkisAsamasi::belirsiz || a == KsAkisAsamasi::hata;
    bekleyenHata_->setText(hataGoster ? d_->belirsizMetni() : QString());
    bekleyenHata_->setVisible(hataGoster);
}

// Builds the page after a successful return: title, number, what to pay out by which means, and
// the state of the receipt print.
void KasaIadePenceresi::sonucuYenile() {
    // There is no signature here: the page is rebuilt on each refresh, so a print state that
    // changes later shows up.
    bosalt(sonuc_);
    QVBoxLayout *d = kutuDizisi(sonuc_, QMargins(24, 24, 24, 24), 10);
    d->addStretch(1);
    const std::optional<KasaIadeSonucu> &s = d_->akis()->sonuc();
    // Without a result the page stays blank; the old content is already gone at this point.
    if (!s)
        return;
    // Centres a label, adds it to the column and gives it back, so the caller can still name it.
    const auto orta = [&](QLabel *e) {
        e->setAlignment(Qt::AlignHCenter);
        d->addWidget(e);
        return e;
    };
    orta(etiket(QStringLiteral("✔"), sonuc_, Tema::stilRengi(Tema::Palet::yesil600), 40, true));
    orta(etiket(d_->sonucBasligi(), sonuc_, Tema::stilRengi(Tema::Palet::gri900), 20, true))
        ->setObjectName(QStringLiteral("kasa-iade-sonuc-baslik"));
    if (!s->iadeNo.isEmpty())
        orta(etiket(QStringLiteral("İade No: ") + s->iadeNo, sonuc_, Tema::stilRengi(Tema::Palet::gri700),
                    14));
    const auto tutarSatiri = [&](const QString &anahtar, const QString &baslik, const QString &tutar,
                                 bool vurgulu) {
        auto *satir = new QWidget(sonuc_);
        satir->setObjectName(anahtar);
        auto *h = dpxYatayDuzen(satir, -1, {40, 0, 40, 0});
        h->addWidget(etiket(baslik, satir, Tema::stilRengi(Tema::Palet::gri700), 14), 1);
        QLabel *t = etiket(tutar, satir, vurgulu ? kHata : Tema::stilRengi(Tema::Palet::gri900),
                           vurgulu ? 20 : 15, true);
        t->setWordWrap(false);
        h->addWidget(t);
        d->addWidget(satir);
    };
    if (!s->odemeler.isEmpty()) {
        // With a single share the total would repeat it, so it appears from two shares on. For a
        // tutar of 50 with kart 30 and cari 20 there are three rows: total 50, kart 30 in the
        // strong style and cari 20 in the plain one.
        if (s->odemeler.size() >= 2)
            tutarSatiri(QStringLiteral("kasa-iade-sonuc-toplam"), QStringLiteral("İade toplamı"),
                        ksPara(s->tutar), false);
        for (const KasaOdeme &o : s->odemeler) {
            // The account share is kept apart and plain because no money is handed over for it;
            // the strong style marks what the customer is to be paid.
            if (o.tip == KsOdemeTipi::cari)
                tutarSatiri(QStringLiteral("kasa-iade-sonuc-cari"),
                            QStringLiteral("Cari hesaba alacak (müşteriye ödenmez)"),
                            ksSayi(o.tutar) + QStringLiteral(" ₺"), false);
            else
                tutarSatiri(QStringLiteral("kasa-iade-sonuc-") + o.tip.anahtar(),
                            QStringLiteral("Müşteriye ödenecek (") + o.tip.etiket() + QLatin1Char(')'),
                            ksSayi(o.tutar) + QStringLiteral(" ₺"), true);
        }
    } else {
        // A reply without shares still needs a payment type on the line: the reply's own text
        // comes first, then the type chosen in the form, then cash.
        const QString tipMetni = !s->odemeTipiMetni.isEmpty()
                                     ? KsOdemeTipi::etiketi(s->odemeTipiMetni)
                                     : d_->odemeTipi().value_or(KsOdemeTipi::nakit).etiket();
        tutarSatiri(QStringLiteral("kasa-iade-sonuc-tutar"),
                    QStringLiteral("Müşteriye ödenecek (") + tipMetni + QLatin1Char(')'), ksPara(s->tutar),
                    true);
    }
    if (s->nakitYerine)
        orta(etiket(QStringLiteral("Kartla ödenen kısım yönetici onayıyla nakit iade edildi."), sonuc_,
                    kUyari));
    if (!s->onaylayan.isEmpty())
        orta(etiket(QStringLiteral("Onaylayan: ") + s->onaylayan, sonuc_, kGri));
    if (const QString b = d_->baskiDurumu(); !b.isEmpty()) {
        // A leading "!" marks a failed print. It is cut off before display and turns the line red,
        // so "!Kağıt yok" shows as "Kağıt yok" in the error colour.
        const bool hata = b.startsWith(QLatin1Char('!'));
        orta(etiket(hata ? b.mid(1) : b, sonuc_, hata ? kHata : kGri))
            ->setObjectName(QStringLiteral("kasa-iade-baski"));
    }
    d->addStretch(2);
    // The page is on screen already: what was just made shows now, not at the next turn.
    for (QWidget *w : sonuc_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

// Fills the strip below the form. The pending and result pages carry their own messages, so on
// those the list stays empty and the strip is hidden.
void KasaIadePenceresi::durumuYenile() {
    QStringList parcalar;
    if (d_->gorunum() == KasaIadeDenetleyici::Gorunum::form) {
        const KsAkisAsamasi a = d_->akis()->asama();
        if (!d_->mesaj().isEmpty())
            parcalar.append(
                QStringLiteral("<span style='color:%1'>%2</span>").arg(kHata, d_->mesaj().toHtmlEscaped()));
        if (a == KsAkisAsamasi::hata && d_->akis()->hata())
            parcalar.append(QStringLiteral("<span style='color:%1'>%2</span>")
                                .arg(kHata, d_->akis()->hata()->mesaj().toHtmlEscaped()));
        if (a == KsAkisAsamasi::belirsiz) {
            // The text is escaped first and the line break added after; the other way round the
            // break would appear as written text.
            QString metin = d_->belirsizMetni().toHtmlEscaped();
            // The first eight characters of the operation's id are enough to name it on screen.
            if (const auto &id = d_->akis()->islemId())
                metin += QStringLiteral("<br>İşlem no: ") + id->left(8);
            // The values go in with one arg call, which fills the places in a single pass, so a
            // "%1" inside a message is not taken for a place. The text is %2 and the background
            // %3.
            parcalar.append(QStringLiteral("<div style='color:%1; background:%3'>%2</div>")
                                .arg(kUyari, metin, Tema::stilRengi(Tema::Palet::amber50)));
        }
    }
    // Line breaks inside messages mean nothing in rich text, so they become tags here, after
    // everything has been joined.
    durum_->setText(parcalar.join(QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    durumAlani_->setVisible(!parcalar.isEmpty());
}

void KasaIadePenceresi::dugmeleriYenile() {
    // Three buttons whose task follows the state, so the footer never holds hidden ones.
    const KsAkisAsamasi a = d_->akis()->asama();
    const bool sorguluyor = d_->akis()->sorguluyor();
    const bool gonderiyor = a == KsAkisAsamasi::gonderiliyor;
    // Sets name, text, action and enabled state together, so a button cannot keep the action of an
    // earlier stage. The object name follows the task: "kasa-iade-kapat" is on the right button
    // after success and on the left one in the other stages, and one button at a time has it.
    const auto ayarla = [](DpxDugme *b, const char *anahtar, const QString &etiket,
                           std::function<void()> eylem, bool acik) {
        b->setObjectName(QString::fromLatin1(anahtar));
        b->setEtiket(etiket);
        b->setEylem(std::move(eylem));
        b->setEnabled(acik);
    };
    if (a == KsAkisAsamasi::basarili) {
        ayarla(
            sol_, "kasa-iade-yazdir", QStringLiteral("İade fişini yazdır"), [this] { d_->elleYazdir(); },
            true);
        ayarla(
            sag_, "kasa-iade-kapat", QStringLiteral("Kapat"), [this] { kapat(); }, true);
    } else if (a == KsAkisAsamasi::belirsiz) {
        // Closing is allowed after an uncertain send, and the label tells the user that the
        // operation is kept. While the server is being asked, both this and the retry are off.
        ayarla(
            sol_, "kasa-iade-kapat", QStringLiteral("Kapat (işlem saklanır)"), [this] { kapat(); },
            !sorguluyor);
        ayarla(
            sag_, "kasa-iade-tekrar",
            sorguluyor ? QStringLiteral("Sorgulanıyor…") : QStringLiteral("Aynı işlemle tekrar dene"),
            [this] { d_->tekrarDene(); }, !sorguluyor);
    } else {
        // This branch serves the stages before, during and after a failed send. Closing is off
        // while a send or a query runs, as its outcome would otherwise arrive with no window to
        // show it.
        ayarla(
            sol_, "kasa-iade-kapat", QStringLiteral("Vazgeç"), [this] { kapat(); },
            !gonderiyor && !sorguluyor);
        // Sending also waits until the controller has looked for an earlier unsettled return, so a
        // new one cannot be started ahead of that check.
        ayarla(
            sag_, "kasa-iade-gonder",
            gonderiyor ? QStringLiteral("Gönderiliyor…") : QStringLiteral("İade et"),
            [this] { d_->gonder(); }, !gonderiyor && !sorguluyor && d_->bekleyenKontrolEdildi());
    }
    // Dropping the operation makes sense for an uncertain send alone; in the other stages the
    // button is hidden.
    birak_->setVisible(a == KsAkisAsamasi::belirsiz);
    birak_->setEnabled(!sorguluyor);
}

// Asks the controller again at the moment of the click, and does not rely on the button having
// been switched off by the last refresh.
void KasaIadePenceresi::kapat() {
    if (d_->kapatmaEngelli())
        return;
    dpxDiyalogKapat(this);
}

// Builds the window and waits on its dialog. The session and, if given, the product cache are
// passed on to the controller and must stay alive while the dialog is open.
QCoro::Task<> ksIadeAc(QWidget *baglam, Kapsayici &oturum, qint64 kasaId, const KasaFisDetayi *baslangic,
                       KasaUrunOnbellegi *onbellek) {
    // Without a widget to open over, nothing is created and the call ends at once.
    if (!baglam)
        co_return;
    // The controller has no parent until the window below takes it over, so there must be no wait
    // or early return in between.
    auto *d = new KasaIadeDenetleyici(KasaIadeDenetleyici::oturumdan(oturum, kasaId, onbellek),
                                      KasaIadeDenetleyici::pencereSorulari(oturum, baglam));
    // The receipt is read before the first wait: the caller's detail need not outlive the call.
    if (baslangic) {
        d->fisYukle(*baslangic);
        // The number is read back from the controller and not from baslangic, so the field stays
        // empty if no receipt was taken in.
        d->fisNoAyarla(d->fis() ? d->fis()->fisNo : QString());
    }
    // The window comes after the receipt is loaded: its constructor draws the first state and
    // leaves the focus alone when a receipt is there.
    auto *govde = new KasaIadePenceresi(d);
    KsPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("İade");
    ayar.simge = Ikon{0xF0E2};
    ayar.govde = govde;
    ayar.genislik = 640;
    ayar.yukseklik = 640;
    // The buttons are taken from the window before the settings are moved into the frame on the
    // next line.
    ayar.eylemler = govde->eylemler();
    auto *pencere = new KsPencere(std::move(ayar));
    pencere->setObjectName(QStringLiteral("kasa-iade-cercevesi"));
    // The closing rule below may be asked when the controller is already gone with its window. The
    // guarded pointer is null then, and closing is allowed.
    QPointer<KasaIadeDenetleyici> denetleyici(d);
    DpxDiyalogAyari diyalog;
    // A click beside the window must not close it, or a half-filled return would be lost by
    // accident.
    diyalog.disariTiklaKapatir = false;
    diyalog.kapatmaIzni = [denetleyici] {
        return !denetleyici || !denetleyici->kapatmaEngelli();
    };
    // Started once the window is connected, so the signals it sends are seen, and before the wait,
    // since the lines after that run only when the dialog is done.
    d->baslat();
    co_await dpxDiyalogAc(baglam, pencere, diyalog);
}

// The detail is taken by value, so it lives in this coroutine's own frame and the pointer passed
// below stays good for the whole wait.
QCoro::Task<> ksIadeAcFisle(QWidget *baglam, Kapsayici &oturum, KasaFisDetayi detay) {
    const qint64 firma = kasaOturumProvider(oturum).deger().firma;
    // The till is looked up for the company of the current session, as the setting is kept per
    // company.
    const qint64 kasaId = kasaAyarProvider(oturum).deger().kasaId(firma);
    co_await ksIadeAc(baglam, oturum, kasaId, &detay, nullptr);
}

} // namespace tarvix
