/*
 * Shows and edits the QR menu settings and the QR codes of the tables. The server's settings sit
 * in ayarlar_ and the user's edits in a draft, taslak_; their difference, fark(), drives the dots,
 * the header count and the bottom bar, and is what kaydet sends. goster is the central redraw: it
 * builds the body once per state, then builds the changing parts again from the members. Writes
 * pass through yaz, which lets one run at a time. Coroutines hold a QPointer to the screen and
 * test it after waiting, since the screen can be closed meanwhile.
 */
#include "app/ekranlar/kafe/kafe_qr_ayar_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_menu_ikonlari.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_qr.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Gives "#RRGGBB" in capitals and drops the alpha, so 0xFF1A2B3C becomes "#1A2B3C". renkBlogunuKur
// compares this form with the typed colour, which it puts in capitals first; a change of form here
// would leave no swatch marked.
QString renkKodu(QRgb renk) {
    return QColor(renk).name().toUpper();
}

// The switch has no default, so a compiler can warn when a new mode is added without a case.
// kapali leaves the switch and takes the icon after it.
Ikon modIkonu(KafeQrMod mod) {
    switch (mod) {
    case KafeQrMod::garsonOnayli:
        return Ikon{0xF4FC}; // user-check
    case KafeQrMod::dogrudan:
        return Ikon{0xF0E7}; // bolt
    case KafeQrMod::kapali:
        break;
    }
    return Ikon{0xF518}; // book-open
}

// The sentence under the mode's title on its card. kapali breaks out to the last return, which
// also serves as the answer for a value outside the enum.
QString modAciklamasi(KafeQrMod mod) {
    switch (mod) {
    case KafeQrMod::garsonOnayli:
        return QStringLiteral(
            "Sipariş QR kuyruğuna düşer; garson onaylayınca adisyona eklenir ve mutfağa gider.");
    case KafeQrMod::dogrudan:
        return QStringLiteral("Sipariş onaysız adisyona eklenir ve hemen mutfağa gider.");
    case KafeQrMod::kapali:
        break;
    }
    return QStringLiteral("QR yalnız menüyü gösterir. Sipariş ve garson çağırma kapalı.");
}

// A mark for an unsaved field: 8 by 8 pixels with a radius of 4, which makes it round. It starts
// hidden, so the caller has to show it, either through noktalariGuncelle or by hand as
// menuBlogunuKur does.
QLabel *nokta() {
    auto *n = new QLabel;
    n->setFixedSize(8, 8);
    n->setToolTip(QStringLiteral("Kaydedilmedi"));
    n->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;").arg(kfRenk(kfTonUyari.on).name()));
    n->hide();
    return n;
}

// A tappable box: a mode card, a switch row, a colour swatch.
class Kutu : public QWidget {
public:
    // An empty eylem makes an inert box: it keeps the normal cursor and ignores clicks.
    // WA_StyledBackground is needed because a QWidget subclass does not otherwise paint the
    // background and border of its style sheet.
    explicit Kutu(std::function<void()> eylem) : eylem_(std::move(eylem)) {
        if (eylem_)
            setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_StyledBackground);
    }

protected:
    // Acts on release and only inside the box, so dragging the pointer off before letting go
    // cancels the press.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && eylem_) {
            // The action can redraw the block this box stands in and so take the box away. The
            // local copy keeps the function and what it captured alive until the call returns.
            const auto e = eylem_;
            e();
        }
    }

private:
    std::function<void()> eylem_;
};

// A round colour swatch, ringed with a check mark while it is the field's colour.
class Renk : public QAbstractButton {
public:
    // The action hangs on clicked rather than on a mouse event, so the keyboard handling of
    // QAbstractButton works too. secili is fixed for the life of the swatch; a change of colour
    // builds new swatches.
    Renk(QColor renk, bool secili, std::function<void()> eylem) : renk_(renk), secili_(secili) {
        setFixedSize(32, 32);
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, std::move(eylem));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (secili_) {
            p.setPen(QPen(kfRenk(KfPalet::murekkep), 2));
            p.setBrush(Qt::NoBrush);
            // The ring's pen is 2 wide and centred 1 pixel in, so it covers pixels 0 to 2 of the
            // 32. The disc below is inset by 4, which leaves a gap of 2 between ring and colour.
            p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(renk_);
        p.drawEllipse(QRectF(rect()).adjusted(4, 4, -4, -4));
        if (secili_)
            ikonCiz(p, QRectF(rect()), menu::kTamam, 11, kfRenk(KfPalet::beyaz));
    }

private:
    QColor renk_;
    bool secili_;
};

// A code's write: its new status, or (with none) its renewal.
QCoro::Task<bool> kodYaz(KafeIstemci *istemci, qint64 masaId, QString durum, QString istekId) {
    if (durum.isEmpty())
        co_await istemci->qrKodYenile(masaId, std::move(istekId));
    else
        co_await istemci->qrKodDurum(masaId, std::move(durum), std::move(istekId));
    co_return true;
}

// Asks before an ordering mode is chosen and gives true only for the "Aç" button. The wording
// knows two cases, dogrudan and everything else, and modSec does not call it for kapali. Nothing
// is written here; the answer only lets the draft change.
QCoro::Task<bool> modOnayiAc(QWidget *baglam, KafeQrMod mod) {
    auto *icerik = new kafe::PencereIcerigi;
    icerik->dizi()->setSpacing(8);
    for (const QString &satir :
         {QStringLiteral("Müşteri \"Garson çağır\" ve \"Hesap iste\" de kullanabilir."),
          QStringLiteral("Kasa/POS açık olmalı: yeni sipariş ve çağrıda bildirim + ses çalar."),
          QStringLiteral("QR'dan sipariş verilecek ürünlerin fiyatı tanımlı olmalı."),
          QStringLiteral("Seçim \"Kaydet\" ile geçerli olur.")}) {
        auto *r = new QHBoxLayout;
        auto *simge = new QLabel(ikon(menu::kTamam.kod));
        simge->setFont(ikonYaziTipi(IkonStili::Dolu, 11));
        simge->setStyleSheet(QStringLiteral("color:%1;").arg(kfRenk(kfTonLacivert.on).name()));
        simge->setFixedWidth(18);
        r->addWidget(simge, 0, Qt::AlignTop);
        r->addWidget(kfEtiket(satir, dpxYazi(13), KfPalet::murekkep), 1);
        icerik->dizi()->addLayout(r);
    }
    // The button's action reaches the content through a QPointer, so a press after the content is
    // gone does nothing.
    QPointer<kafe::PencereIcerigi> ic(icerik);
    auto *ac = new KfDugme({.etiket = QStringLiteral("Aç"), .eylem = [ic] {
                                if (ic)
                                    ic->kapat(true);
                            }});
    ac->setObjectName(QStringLiteral("kafe-qr-mod-onay"));
    auto *pencere = new KfPencere(
        {.baslik = kafeQrModEtiketi(mod) + QStringLiteral(" açılsın mı?"),
         .altBaslik =
             mod == KafeQrMod::dogrudan
                 ? QStringLiteral(
                       "Müşteri siparişi ONAYSIZ olarak masanın adisyonuna eklenir ve hemen mutfağa gider.")
                 : QStringLiteral(
                       "Müşteri siparişi garson/kasiyer onayına düşer; onaylanınca adisyona eklenir ve "
                       "mutfağa gider."),
         .simge = modIkonu(mod),
         .ton = kfTonLacivert,
         .icerik = icerik,
         .eylemler = {kafe::vazgecDugmesi(icerik, QStringLiteral("kafe-qr-mod-vazgec"), 44), ac},
         .enGenis = 520});
    // The window's result is a QVariant. Closing without an answer can leave it invalid, so it
    // counts as a yes only when it is valid and converts to true.
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace

// The ways the screen reaches outside itself: questions, notices, clipboard, browser and the order
// queue. Another set can be passed to the second constructor, and most callers here test a hook
// before calling it, so an empty one switches that step off.
KafeQrAyarEkrani::Kancalar KafeQrAyarEkrani::varsayilanKancalar(Kapsayici &oturum) {
    Kancalar k;
    k.onay = [](QWidget *b, QString baslik, QString metin, QString onay, Ikon simge, bool tehlike) {
        return kfOnayIste(b, std::move(baslik), std::move(metin), std::move(onay), simge, tehlike);
    };
    k.modOnayi = [](QWidget *b, KafeQrMod mod) {
        return modOnayiAc(b, mod);
    };
    k.bildirim = [](QWidget *b, QString baslik, DpxBildirimAyari a) {
        dpxBildirim(b, baslik, a);
    };
    k.kopyala = [](const QString &metin) {
        QGuiApplication::clipboard()->setText(metin);
    };
    k.tarayici = [](const QUrl &adres) {
        QDesktopServices::openUrl(adres);
    };
    k.webPaneli = [](const QString &yol) {
        siteyiAc(yol);
    };
    // Holds the session by reference, so the session must outlive the hook. The returned task is
    // not awaited; the reload runs on by itself, and a read asked while one runs is dropped by the
    // queue.
    k.kuyruguYenile = [&oturum] {
        kafeQrProvider(oturum).yenile();
    };
    return k;
}

KafeQrAyarEkrani::KafeQrAyarEkrani(Kapsayici &oturum, QWidget *ust)
    : KafeQrAyarEkrani(oturum, varsayilanKancalar(oturum), ust) {}

// The right is looked up once, here, and kept in yetkili_; a later change of rights does not alter
// an open screen. Without it the constructor returns before istemci_ and govdeDizisi_ are set, so
// govdeTuru has to answer "yetki" and yukle has to stop on the missing client.
KafeQrAyarEkrani::KafeQrAyarEkrani(Kapsayici &oturum, Kancalar kancalar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kancalar_(std::move(kancalar)) {
    setObjectName(QStringLiteral("kafe-qr-ayar-ekrani"));
    setFocusPolicy(Qt::StrongFocus);
    auto *dis = dpxDikeyDuzen(this);
    yetkili_ = kafeYetkiProvider(oturum_).qrYonetici;
    if (!yetkili_) {
        // Nothing is read without the right: the settings hold the Wi-Fi password.
        kabuk_ =
            new KafeKabuk(oturum_, {.sekme = KafeSekme::qr,
                                    .govde = kafeYetkiYokKarti(QStringLiteral(
                                        "QR menü ayarları için zelpa_kafem.qr_manage yetkisi gerekir."))});
        dis->addWidget(kabuk_);
        return;
    }
    istemci_ = &kafeIstemciProvider(oturum_);
    auto *govde = new QWidget;
    govdeDizisi_ = dpxDikeyDuzen(govde);
    kabuk_ = new KafeKabuk(oturum_, {.sekme = KafeSekme::qr, .govde = govde, .dolgu = {16, 12, 16, 0}});
    dis->addWidget(kabuk_);
    // Draws first, so there is a body on screen while the requests started by yukle are under way.
    goster();
    yukle();
}

KafeQrAyarEkrani::~KafeQrAyarEkrani() = default;

// Names which of the four bodies belongs on screen. The order of the tests matters: loaded
// settings win over loading and error, so a reload, even one that fails, leaves the form and its
// unsaved edits in place.
QString KafeQrAyarEkrani::govdeTuru() const {
    if (!yetkili_)
        return QStringLiteral("yetki");
    if (ayarlar_)
        return QStringLiteral("hazir");
    return yukleniyor_ ? QStringLiteral("yukleniyor") : QStringLiteral("hata");
}

// The changed settings as a JSON object, one key for each, in the shape kaydet sends. Before the
// settings have arrived it is an empty object, which callers read as no changes. The keys are also
// those of noktalar_ and of the header count, so they must stay the same names.
Json KafeQrAyarEkrani::fark() const {
    return ayarlar_ ? taslak_.fark(*ayarlar_) : Json::object();
}

void KafeQrAyarEkrani::bildir(const QString &baslik, const QString &alt, bool hata) {
    if (kancalar_.bildirim)
        kancalar_.bildirim(this, baslik, DpxBildirimAyari{.alt = alt, .hata = hata});
}

// Brings the whole screen in line with the members; call it after changing any of them. It works
// in two layers: the frame with its text fields is built only when the kind of body changes, while
// the mode cards, menu rows, colour block, bottom bar and code cards are built again on each call.
// Thus a redraw leaves a text field, its cursor and its focus alone.
void KafeQrAyarEkrani::goster() {
    const QString tur = govdeTuru();
    // On a change of kind the old body goes, so the maps and pointers into it are cleared at once;
    // the builders test some of them for null and would otherwise work on widgets that are gone.
    if (tur != gosterilen_) {
        gosterilen_ = tur;
        kafe::bosalt(govdeDizisi_);
        alanlar_.clear();
        noktalar_.clear();
        isletmeKutulari_.clear();
        ustYon_ = nullptr;
        isletmeIzgarasi_ = nullptr;
        modDizisi_ = menuDizisi_ = renkDizisi_ = kodDizisi_ = altDizi_ = nullptr;
        // Starting values that agree with a freshly built frame: -1 and 0 stand for no arrangement
        // yet, so duzenle sees a difference, while 3 is the number of columns kur really lays the
        // business fields in.
        modGenis_ = -1;
        kodSutunu_ = 0;
        isletmeSutunu_ = 3;
        liste_ = nullptr;
        if (tur == u"yukleniyor") {
            govdeDizisi_->addWidget(new KfYukleniyor(QStringLiteral("QR ayarları yükleniyor…")));
        } else if (tur == u"hata") {
            QPointer<KafeQrAyarEkrani> ben(this);
            // hata_ is dereferenced here, so it has to be set whenever the settings are missing
            // and no load is running. yukle fills it before it calls goster. The card's button
            // starts yukle again.
            govdeDizisi_->addWidget(kafeDurumKarti(*hata_, kfBagli(ben, &KafeQrAyarEkrani::yukle),
                                                   QStringLiteral("/zelpa-kafem/qr-ayarlar")));
        } else {
            kur();
        }
    }
    basligiGuncelle();
    if (tur != u"hazir")
        return;
    // The parts built again must not move the list: the focus leaves a control about to go
    // (else it would pass to a field the list then scrolls to), and the place is kept.
    const int kaydirma = liste_ ? liste_->verticalScrollBar()->value() : 0;
    // While the parts are built again the list keeps its height, so its scroll range never
    // shrinks under the kept place.
    if (liste_ && liste_->widget())
        liste_->widget()->setMinimumHeight(liste_->widget()->height());
    // Text fields are left out because they are not built again and the user may be typing in one.
    // A focused button or switch is about to be replaced, so the screen itself takes its focus.
    if (QWidget *odak = QApplication::focusWidget(); odak && odak != this && isAncestorOf(odak) &&
                                                     !qobject_cast<QLineEdit *>(odak) &&
                                                     !qobject_cast<QPlainTextEdit *>(odak))
        setFocus(Qt::OtherFocusReason);
    modlariKur();
    menuBlogunuKur();
    renkBlogunuKur();
    noktalariGuncelle();
    altCubuguKur();
    kodlariKur();
    // Runs last because it compares the arrangement just built with the present width and changes
    // only what differs.
    duzenle();
    if (liste_) {
        QPointer<QScrollArea> liste(liste_);
        // Set twice on purpose: now, to avoid a visible jump, and again from the zero timer, once
        // the event loop has come round and the new widgets can have their sizes. The timer also
        // releases the minimum height, which would otherwise keep the list from ever getting
        // shorter. The QPointer covers a change of body in between.
        liste_->verticalScrollBar()->setValue(kaydirma);
        QTimer::singleShot(0, this, [liste, kaydirma] {
            if (!liste || !liste->widget())
                return;
            liste->widget()->setMinimumHeight(0);
            liste->verticalScrollBar()->setValue(kaydirma);
        });
    }
}

// Runs on each keystroke in a field as well as from goster, so it treats its parts differently:
// the figures are set each time, but the action buttons are replaced only when baslikImzasi_
// changes. The signature is "yok" without settings, otherwise it carries the busy flag, the one
// thing the buttons depend on.
void KafeQrAyarEkrani::basligiGuncelle() {
    if (!ayarlar_) {
        kabuk_->altBaslikAyarla(QString());
        kabuk_->kpilerAyarla({});
        if (baslikImzasi_ != u"yok") {
            baslikImzasi_ = QStringLiteral("yok");
            kabuk_->eylemlerAyarla({});
        }
        return;
    }
    kabuk_->altBaslikAyarla(QStringLiteral("Sipariş modu, QR menü görünümü ve masa QR kodları"));
    int aktif = 0;
    for (const KafeQrKod &k : kodlar_)
        aktif += k.aktif() ? 1 : 0;
    QList<KafeKpi> kpiler;
    // Shows the saved mode, not the draft's, because the header tells what guests get now. The
    // tint is given only while ordering is on.
    kpiler << KafeKpi{QStringLiteral("QR sipariş"), kafeQrModKisaEtiketi(ayarlar_->mod),
                      ayarlar_->mod != KafeQrMod::kapali ? std::optional<KfTon>(kfTonLacivert) : std::nullopt,
                      QStringLiteral("kafe-qr-kpi-mod")}
           << KafeKpi{QStringLiteral("Aktif QR"), QStringLiteral("%1/%2").arg(aktif).arg(kodlar_.size())};
    // Counts changed settings, not edits: typing a name and then typing the old one back brings
    // the number down again, and at zero the figure disappears.
    const Json f = fark();
    if (!f.empty())
        kpiler << KafeKpi{QStringLiteral("Kaydedilmedi"), QString::number(f.size()), kfTonUyari,
                          QStringLiteral("kafe-qr-kpi-degisiklik")};
    kabuk_->kpilerAyarla(kpiler);
    const QString imza = QStringLiteral("hazir%1").arg(mesgul_);
    if (imza == baslikImzasi_)
        return;
    baslikImzasi_ = imza;
    QPointer<KafeQrAyarEkrani> ben(this);
    // Gives a maker instead of a button. The settings and the name are copied into it, so it can
    // be called after this method has returned.
    const auto dugme = [](KafeBaslikDugmesi::Ayar ayar, const QString &anahtar) -> KafeEylemUretici {
        return [ayar, anahtar] {
            auto *b = new KafeBaslikDugmesi(ayar);
            b->setObjectName(anahtar);
            return b;
        };
    };
    KafeBaslikDugmesi::Ayar yenile{.simge = menu::kYenile, .etiket = QStringLiteral("Yenile")};
    // Without an action while a write runs: a reload then could bring in settings read before the
    // write took effect.
    if (!mesgul_)
        yenile.eylem = kfBagli(ben, &KafeQrAyarEkrani::yukle);
    KafeBaslikDugmesi::Ayar web{
        .simge = menu::kDisari,
        .etiket = QStringLiteral("QR çıktısı (web)"),
        .eylem =
            [ben] {
                if (ben && ben->kancalar_.webPaneli)
                    ben->kancalar_.webPaneli(QStringLiteral("/zelpa-kafem/qr-ayarlar"));
            },
        .etiketiKoru = true,
        .ipucu = QStringLiteral("Masa QR görselleri ve yazdırılabilir çıktı web panelinde açılır.")};
    kabuk_->eylemlerAyarla(
        {dugme(yenile, QStringLiteral("kafe-qr-yenile")), dugme(web, QStringLiteral("kafe-qr-web"))});
}

QWidget *KafeQrAyarEkrani::kart(const QString &baslik, const QString &alt, Ikon simge, QWidget *govde,
                                const QString &anahtar) {
    auto *k = new KfKart(
        {.govde = govde, .baslik = new KfBolumBasligi({.baslik = baslik, .altBaslik = alt, .simge = simge})});
    k->setObjectName(anahtar);
    return k;
}

// Builds the frame of the loaded body, once per change to that state. The fields take their first
// text from taslak_, so the draft must be filled before goster comes here, as yukle does. The
// changing parts are left as empty layouts, such as modDizisi_ and kodDizisi_, which goster fills
// straight afterwards.
void KafeQrAyarEkrani::kur() {
    auto *dis = new QWidget;
    auto *d = dpxDikeyDuzen(dis, 0);
    liste_ = dpxDikeyKaydirma();
    liste_->setObjectName(QStringLiteral("kafe-qr-liste"));
    auto *ic = new QWidget;
    auto *l = dpxDikeyDuzen(ic, 16, {0, 0, 4, 16});

    auto *mod = new QWidget;
    modDizisi_ = dpxDikeyDuzen(mod);
    l->addWidget(kart(QStringLiteral("Sipariş modu"),
                      QStringLiteral("Müşteri masadaki QR'dan sipariş verebilsin mi?"), menu::kQr, mod,
                      QStringLiteral("kafe-qr-mod")));

    // Appearance.
    auto *gorunum = new QWidget;
    auto *g = dpxDikeyDuzen(gorunum, 16);
    auto *ust = new QWidget;
    ustBlok_ = dpxDikeyDuzen(ust);
    auto *menuBlok = new QWidget;
    menuDizisi_ = dpxDikeyDuzen(menuBlok, 0);
    auto *renkBlok = new QWidget;
    auto *rb = dpxDikeyDuzen(renkBlok, 8);
    QPointer<KafeQrAyarEkrani> ben(this);
    // Makes a text field tied to one member of the draft through yer, and files it in alanlar_ so
    // uygula can set its text later. The callback refreshes only what depends on a text: dots,
    // header and bottom bar. A full goster on each keystroke would build the mode and code cards
    // again for nothing.
    const auto alanKur = [&](const QString &anahtar, const QString &metin, const QString &ipucu,
                             QString KafeQrTaslak::*yer) {
        // The callback outlives this method, so it captures yer and anahtar by value and the
        // screen through a QPointer, whereas alanKur itself may capture by reference.
        auto *a =
            new KfGirdi({.metin = metin, .ipucu = ipucu, .degisti = [ben, yer, anahtar](const QString &m) {
                             if (!ben)
                                 return;
                             ben->taslak_.*yer = m;
                             if (anahtar == u"tema_rengi")
                                 ben->renkBlogunuKur();
                             ben->noktalariGuncelle();
                             ben->basligiGuncelle();
                             ben->altCubuguKur();
                         }});
        alanlar_.insert(anahtar, a);
        return a;
    };
    rb->addWidget(
        new KfYazi(QStringLiteral("Tema rengi"), dpxYazi(13, QFont::Bold), kfRenk(KfPalet::murekkep)));
    auto *renkSatiri = new QHBoxLayout;
    KfGirdi *renkAlani = alanKur(QStringLiteral("tema_rengi"), taslak_.temaRengi,
                                 renkKodu(kfQrTemaRenkleri[0]), &KafeQrTaslak::temaRengi);
    renkAlani->setObjectName(QStringLiteral("kafe-qr-renk"));
    renkAlani->setFixedWidth(160);
    renkSatiri->addWidget(renkAlani);
    QLabel *renkNoktasi = nokta();
    noktalar_.insert(QStringLiteral("tema_rengi"), renkNoktasi);
    renkSatiri->addWidget(renkNoktasi);
    renkSatiri->addStretch(1);
    // The swatches and the preview get a holder of their own, apart from the text field. Typing a
    // colour builds them again, and the field being typed in must not go with them.
    auto *renkDegisen = new QWidget;
    renkDizisi_ = dpxDikeyDuzen(renkDegisen, 8);
    rb->addWidget(renkDegisen);
    rb->addLayout(renkSatiri);
    rb->addWidget(kfEtiket(QStringLiteral("Menüdeki düğmeler ve vurgular bu renkte (önizleme)."), dpxYazi(12),
                           KfPalet::soluk));
    auto *ustYatay = new QWidget;
    auto *uy = new QHBoxLayout(ustYatay);
    // Kept as a QBoxLayout so duzenle can turn it from a row into a column without moving the two
    // blocks to another layout.
    ustYon_ = uy;
    uy->setContentsMargins(0, 0, 0, 0);
    uy->setSpacing(24);
    uy->addWidget(menuBlok, 1);
    uy->addWidget(renkBlok, 1);
    ustBlok_->addWidget(ustYatay);
    g->addWidget(ust);

    // Puts a captioned field into a grid and files its dot under anahtar, which must be the key
    // fark() uses or the dot will not light. The cell follows from the position: number 4 in 3
    // columns goes to row 1, column 1, both counted from 0.
    const auto izgaraAlani = [&](QGridLayout *izgara, int sira, int sutunlar, const QString &baslik,
                                 QWidget *alan, const QString &anahtar, const QString &yardim) -> QWidget * {
        auto *kutu = new QWidget;
        auto *k = dpxDikeyDuzen(kutu, 6);
        auto *b = new QHBoxLayout;
        auto *y = new KfYazi(baslik.toUpper(), dpxYazi(11, QFont::Bold), kfRenk(KfPalet::silik));
        y->harfAraligiAyarla(0.5);
        b->addWidget(y);
        QLabel *n = nokta();
        noktalar_.insert(anahtar, n);
        b->addWidget(n);
        b->addStretch(1);
        k->addLayout(b);
        k->addWidget(alan);
        if (!yardim.isEmpty())
            k->addWidget(kfEtiket(yardim, dpxYazi(11.5), KfPalet::soluk));
        izgara->addWidget(kutu, sira / sutunlar, sira % sutunlar, Qt::AlignTop);
        return kutu;
    };
    g->addWidget(
        new KfYazi(QStringLiteral("İşletme bilgileri"), dpxYazi(13, QFont::Bold), kfRenk(KfPalet::murekkep)));
    auto *isletme = new QWidget;
    isletmeIzgarasi_ = new QGridLayout(isletme);
    isletmeIzgarasi_->setContentsMargins(0, 0, 0, 0);
    isletmeIzgarasi_->setHorizontalSpacing(16);
    isletmeIzgarasi_->setVerticalSpacing(12);
    // One row per business field: key, caption, placeholder, help line and the draft's member. An
    // empty help line adds no label. A field added here also needs its pair in uygula, or loading
    // and discarding would not set its text.
    const struct {
        const char *anahtar;
        const char *baslik;
        const char *ipucu;
        const char *yardim;
        QString KafeQrTaslak::*yer;
    } alanlar[] = {
        {"isletme_adi", "İşletme adı", "Menünün başlığı", "", &KafeQrTaslak::isletmeAdi},
        {"calisma_saatleri", "Çalışma saatleri", "08:00–23:00", "", &KafeQrTaslak::calismaSaatleri},
        {"instagram_url", "Instagram", "https://instagram.com/isletmeniz", "", &KafeQrTaslak::instagramUrl},
        {"wifi_adi", "Wi-Fi adı", "", "", &KafeQrTaslak::wifiAdi},
        {"wifi_sifre", "Wi-Fi şifresi", "", "Müşteri menüde dokununca görür.", &KafeQrTaslak::wifiSifre}};
    int i = 0;
    for (const auto &a : alanlar) {
        KfGirdi *alan =
            alanKur(QString::fromUtf8(a.anahtar), taslak_.*(a.yer), QString::fromUtf8(a.ipucu), a.yer);
        alan->setObjectName(QStringLiteral("kafe-qr-") + QString::fromUtf8(a.anahtar));
        // The boxes are kept in their order because izgarayiDiz works out each cell from the place
        // in this list.
        isletmeKutulari_ << izgaraAlani(isletmeIzgarasi_, i++, 3, QString::fromUtf8(a.baslik), alan,
                                        QString::fromUtf8(a.anahtar), QString::fromUtf8(a.yardim));
    }
    g->addWidget(isletme);
    g->addWidget(
        new KfYazi(QStringLiteral("Görseller"), dpxYazi(13, QFont::Bold), kfRenk(KfPalet::murekkep)));
    auto *gorsel = new QWidget;
    // This grid keeps its two columns at any width; its boxes are not put in isletmeKutulari_, so
    // izgarayiDiz does not touch them.
    auto *gi = new QGridLayout(gorsel);
    gi->setContentsMargins(0, 0, 0, 0);
    gi->setHorizontalSpacing(16);
    KfGirdi *logo = alanKur(QStringLiteral("logo_url"), taslak_.logoUrl, QStringLiteral("https://…/logo.png"),
                            &KafeQrTaslak::logoUrl);
    logo->setObjectName(QStringLiteral("kafe-qr-logo"));
    izgaraAlani(gi, 0, 2, QStringLiteral("Logo adresi"), logo, QStringLiteral("logo_url"),
                QStringLiteral("https:// ya da /uploads/ ile başlamalı."));
    KfGirdi *kapak = alanKur(QStringLiteral("kapak_url"), taslak_.kapakUrl,
                             QStringLiteral("https://…/kapak.jpg"), &KafeQrTaslak::kapakUrl);
    kapak->setObjectName(QStringLiteral("kafe-qr-kapak"));
    izgaraAlani(gi, 1, 2, QStringLiteral("Kapak görseli adresi"), kapak, QStringLiteral("kapak_url"),
                QStringLiteral("Dosya yükleme henüz yok: görselin adresini yapıştırın."));
    g->addWidget(gorsel);
    l->addWidget(kart(QStringLiteral("QR menü görünümü"), QStringLiteral("Müşterinin telefonda gördüğü menü"),
                      menu::kPalet, gorunum, QStringLiteral("kafe-qr-gorunum")));

    auto *kodlar = new QWidget;
    kodDizisi_ = dpxDikeyDuzen(kodlar, 12);
    auto *kodKarti = new KfKart({.govde = kodlar});
    kodKarti->setObjectName(QStringLiteral("kafe-qr-kodlar"));
    l->addWidget(kodKarti);
    // Takes up the spare height of a tall window, so the cards stay at the top at their own
    // height.
    l->addStretch(1);
    liste_->setWidget(ic);
    d->addWidget(liste_, 1);

    // The bar with the save button stands outside the scroll area, so it stays in view wherever
    // the list is scrolled.
    auto *alt = new QWidget;
    altDizi_ = dpxDikeyDuzen(alt, -1, {0, 8, 0, 12});
    d->addWidget(alt);
    govdeDizisi_->addWidget(dis);
}

// A screen 1000 pixels wide gives 924: mode cards side by side, three columns of codes and three
// of business fields. Below 76 pixels the result is negative, which is why the column counts raise
// it to 300 before dividing.
int KafeQrAyarEkrani::kartGenisligi() const {
    // The screen less the shell's padding, the cards' own and the scroll bar.
    return width() - 32 - 32 - 12;
}

// The other bodies have no parts to arrange, and before the first load the layouts duzenle works
// on do not exist.
void KafeQrAyarEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    if (govdeTuru() == u"hazir")
        duzenle();
}

// Fits the loaded body to the width, and is called for each step of a resize. Each part has its
// own threshold and remembers its present arrangement, which is compared before anything is built.
void KafeQrAyarEkrani::duzenle() {
    const bool yan = kartGenisligi() > 760;
    // Whole columns of at least 300 pixels, from 1 to 6: a width of 924 gives 3, 250 is raised to
    // 300 and gives 1, 2400 would give 8 and is held at 6. kodlariKur works this out the same way
    // and stores it in kodSutunu_; if the two differed, each resize step would build all the cards
    // again.
    const int sutun = std::clamp(std::max(300, kartGenisligi()) / 300, 1, 6);
    const bool genis = kartGenisligi() >= 900;
    // Only a change of the arrangement builds the parts again.
    if (yan != (modGenis_ == 1))
        modlariKur();
    if (sutun != kodSutunu_)
        kodlariKur();
    if (isletmeIzgarasi_ && genis != (isletmeSutunu_ == 3))
        izgarayiDiz(genis ? 3 : 2);
    if (ustYon_) {
        ustYon_->setDirection(genis ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        ustYon_->setSpacing(genis ? 24 : 16);
    }
}

// Moves the existing boxes to new cells instead of building them again, so the texts and the focus
// in the fields survive. removeWidget only takes a box out of the layout and does not delete it.
// With 2 columns the fifth box, index 4, goes to row 2, column 0.
void KafeQrAyarEkrani::izgarayiDiz(int sutun) {
    isletmeSutunu_ = sutun;
    for (QWidget *k : isletmeKutulari_)
        isletmeIzgarasi_->removeWidget(k);
    for (qsizetype i = 0; i < isletmeKutulari_.size(); ++i)
        isletmeIzgarasi_->addWidget(isletmeKutulari_.at(i), int(i / sutun), int(i % sutun), Qt::AlignTop);
    // Goes over all 3 possible columns so that the third loses its stretch when only two are in
    // use; otherwise it would keep an empty strip.
    for (int c = 0; c < 3; ++c)
        isletmeIzgarasi_->setColumnStretch(c, c < sutun ? 1 : 0);
}

// Makes the given settings both the saved state and the draft, so fark() has nothing left to
// report, and writes the draft's texts into the fields. Any unsaved edit is dropped, so yukle
// calls it only when there is none. It does not redraw; the caller follows it with goster.
void KafeQrAyarEkrani::uygula(const KafeQrAyarlar &ayarlar) {
    ayarlar_ = ayarlar;
    taslak_ = KafeQrTaslak::den(ayarlar);
    const std::pair<const char *, QString KafeQrTaslak::*> yerler[] = {
        {"isletme_adi", &KafeQrTaslak::isletmeAdi}, {"calisma_saatleri", &KafeQrTaslak::calismaSaatleri},
        {"tema_rengi", &KafeQrTaslak::temaRengi},   {"logo_url", &KafeQrTaslak::logoUrl},
        {"kapak_url", &KafeQrTaslak::kapakUrl},     {"wifi_adi", &KafeQrTaslak::wifiAdi},
        {"wifi_sifre", &KafeQrTaslak::wifiSifre},   {"instagram_url", &KafeQrTaslak::instagramUrl}};
    // A field's callback writes into taslak_ and redraws from it. Reading the texts from a copy,
    // and setting the draft from that copy at the end, keeps the result the same whatever the
    // callbacks do during the loop.
    const KafeQrTaslak yeni = taslak_;
    // Before kur has run, alanlar_ is empty and value() gives null, so the loop passes over the
    // missing fields.
    for (const auto &[anahtar, yer] : yerler)
        if (KfGirdi *a = alanlar_.value(QString::fromLatin1(anahtar)))
            a->metinAyarla(yeni.*yer);
    taslak_ = yeni;
}

// Builds the three mode cards from the draft and the saved mode. It is called by goster and also
// by duzenle when the width crosses 760, and it records in modGenis_ which arrangement it built.
void KafeQrAyarEkrani::modlariKur() {
    if (!modDizisi_)
        return;
    kafe::bosalt(modDizisi_);
    QPointer<KafeQrAyarEkrani> ben(this);
    const bool yan = kartGenisligi() > 760;
    modGenis_ = yan ? 1 : 0;
    auto *satir = new QWidget;
    QBoxLayout *d = yan ? static_cast<QBoxLayout *>(new QHBoxLayout(satir)) : new QVBoxLayout(satir);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(yan ? 12 : 8);
    for (KafeQrMod m : {KafeQrMod::kapali, KafeQrMod::garsonOnayli, KafeQrMod::dogrudan}) {
        const bool secili = taslak_.mod == m;
        // While a write runs the cards get no action, so the mode cannot be changed under it.
        auto *k = new Kutu(mesgul_ ? std::function<void()>() : kfBagli(ben, &KafeQrAyarEkrani::modSec, m));
        k->setObjectName(QStringLiteral("kafe-qr-mod-") + kafeQrModKelimesi(m));
        // Side by side the text wraps into more lines, so a narrower card needs more height: 150
        // below a width of 1000, 128 above it, and 96 when each card has the full width.
        k->setMinimumHeight(yan ? (kartGenisligi() < 1000 ? 150 : 128) : 96);
        // The style names the card by its id, so its border and background do not spread to the
        // labels inside it.
        k->setStyleSheet(
            QStringLiteral("#%1{background:%2;border:%3px solid %4;border-radius:14px;}")
                .arg(k->objectName(), kfRenk(secili ? kfTonLacivert.zemin : KfPalet::beyaz).name())
                .arg(secili ? 2 : 1)
                .arg(kfRenk(secili ? kfTonLacivert.on : KfPalet::cizgi).name()));
        auto *kd = dpxYatayDuzen(k, 12, {14, 12, 14, 12});
        auto *simge = new QLabel(ikon(modIkonu(m).kod));
        simge->setFixedSize(36, 36);
        simge->setAlignment(Qt::AlignCenter);
        simge->setFont(ikonYaziTipi(IkonStili::Dolu, 14));
        simge->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:10px;border:none;")
                                 .arg(kfRenk(secili ? kfTonLacivert.on : KfPalet::yumusak).name(),
                                      kfRenk(secili ? KfPalet::beyaz : KfPalet::soluk).name()));
        kd->addWidget(simge, 0, Qt::AlignTop);
        auto *yazi = new QVBoxLayout;
        yazi->setSpacing(4);
        auto *baslik = new QHBoxLayout;
        baslik->setSpacing(6);
        baslik->addWidget(
            new KfYazi(kafeQrModEtiketi(m), dpxYazi(14, QFont::Bold), kfRenk(KfPalet::murekkep)));
        // Narrow cards side by side carry their badges on a line of their own.
        auto *rozetler = yan ? new QHBoxLayout : baslik;
        rozetler->setSpacing(6);
        if (m == KafeQrMod::garsonOnayli)
            rozetler->addWidget(new KfRozet({.metin = QStringLiteral("Önerilen"), .ton = kfTonBasari}));
        // These two badges tell saved and chosen apart. With kapali saved and dogrudan in the
        // draft, the kapali card says "Şu an" and the dogrudan card "Kaydedilince geçerli"; when
        // both are the same mode neither appears.
        if (ayarlar_ && ayarlar_->mod == m && !secili)
            rozetler->addWidget(new KfRozet({.metin = QStringLiteral("Şu an"), .ton = kfTonNotr}));
        if (ayarlar_ && secili && ayarlar_->mod != m)
            rozetler->addWidget(
                new KfRozet({.metin = QStringLiteral("Kaydedilince geçerli"), .ton = kfTonUyari}));
        baslik->addStretch(1);
        yazi->addLayout(baslik);
        // When the cards are stacked, rozetler is the title's own row, which is already in the
        // layout; adding it a second time must be avoided.
        if (rozetler != baslik) {
            rozetler->addStretch(1);
            yazi->addLayout(rozetler);
        }
        auto *aciklama = kfEtiket(modAciklamasi(m), dpxYazi(12.5), KfPalet::soluk);
        aciklama->setStyleSheet(QStringLiteral("border:none;background:transparent;color:%1;")
                                    .arg(kfRenk(KfPalet::soluk).name()));
        yazi->addWidget(aciklama);
        kd->addLayout(yazi, 1);
        auto *isaret = new QLabel(secili ? ikon(0xF058) : ikon(0xF111));
        isaret->setFont(ikonYaziTipi(secili ? IkonStili::Dolu : IkonStili::Cizgi, 16));
        isaret->setStyleSheet(QStringLiteral("color:%1;border:none;background:transparent;")
                                  .arg(kfRenk(secili ? kfTonLacivert.on : KfPalet::gucluCizgi).name()));
        kd->addWidget(isaret, 0, Qt::AlignTop);
        d->addWidget(k, 1);
    }
    modDizisi_->addWidget(satir);
    // A note that came with the saved settings goes under the cards; an empty one takes no room.
    if (ayarlar_ && !ayarlar_->siparisNotu.isEmpty()) {
        auto *not_ = new QHBoxLayout;
        auto *i = new QLabel(ikon(0xF05A));
        i->setFont(ikonYaziTipi(IkonStili::Dolu, 12));
        i->setStyleSheet(QStringLiteral("color:%1;").arg(kfRenk(kfTonBilgi.on).name()));
        not_->addWidget(i, 0, Qt::AlignTop);
        not_->addWidget(kfEtiket(ayarlar_->siparisNotu, dpxYazi(12.5), KfPalet::soluk), 1);
        auto *w = new QWidget;
        w->setLayout(not_);
        modDizisi_->addWidget(w);
    }
}

// Builds the three switch rows again from the draft. There is no null test, since goster calls it
// only once the loaded body stands.
void KafeQrAyarEkrani::menuBlogunuKur() {
    kafe::bosalt(menuDizisi_);
    QPointer<KafeQrAyarEkrani> ben(this);
    menuDizisi_->addWidget(
        new KfYazi(QStringLiteral("Menü"), dpxYazi(13, QFont::Bold), kfRenk(KfPalet::murekkep)));
    // The key is the one fark() uses and decides the row's dot; yer points to the switch's bool in
    // the draft.
    const struct {
        const char *anahtar;
        const char *kimlik;
        const char *baslik;
        const char *aciklama;
        bool KafeQrTaslak::*yer;
    } satirlar[] = {{"qr_menu_aktif", "kafe-qr-menu-aktif", "QR menü açık",
                     "Kapalıyken QR okutulunca menü yerine bilgi sayfası açılır.", &KafeQrTaslak::menuAktif},
                    {"fiyat_goster", "kafe-qr-fiyat", "Fiyatları göster", "Menüde ürün fiyatları görünür.",
                     &KafeQrTaslak::fiyatGoster},
                    {"stoksuzlari_gizle", "kafe-qr-stoksuz", "Stokta olmayanları gizle",
                     "Stoğu biten ürün menüden düşer.", &KafeQrTaslak::stoksuzlariGizle}};
    const Json f = fark();
    for (qsizetype i = 0; i < 3; ++i) {
        const auto &s = satirlar[i];
        bool KafeQrTaslak::*yer = s.yer;
        // Turns the draft's value round instead of taking one from outside, so the row and its
        // switch can share it. It captures yer, a copy, because satirlar is gone when the click
        // comes. goster then builds the row again with the switch in its new place.
        const auto cevir = [ben, yer] {
            if (!ben)
                return;
            ben->taslak_.*yer = !(ben->taslak_.*yer);
            ben->goster();
        };
        auto *satir = new Kutu(cevir);
        satir->setMinimumHeight(52);
        auto *r = dpxYatayDuzen(satir, -1, {0, 6, 0, 6});
        auto *yazi = new QVBoxLayout;
        yazi->setSpacing(2);
        auto *b = new QHBoxLayout;
        b->addWidget(new KfYazi(QString::fromUtf8(s.baslik), dpxYazi(13.5, QFont::DemiBold),
                                kfRenk(KfPalet::murekkep)));
        // These dots are not filed in noktalar_: the rows are built again on each goster, so the
        // dot is simply added when the key is among the changes.
        if (f.contains(s.anahtar)) {
            QLabel *n = nokta();
            n->show();
            b->addWidget(n);
        }
        b->addStretch(1);
        yazi->addLayout(b);
        yazi->addWidget(kfEtiket(QString::fromUtf8(s.aciklama), dpxYazi(12), KfPalet::soluk));
        r->addLayout(yazi, 1);
        // The switch's own new value is ignored; the draft decides.
        auto *anahtar = new KfAnahtar(taslak_.*yer, [cevir](bool) { cevir(); });
        anahtar->setObjectName(QString::fromUtf8(s.kimlik));
        r->addWidget(anahtar);
        menuDizisi_->addWidget(satir);
        if (i < 2) {
            auto *cizgi = new QWidget;
            cizgi->setFixedHeight(1);
            cizgi->setStyleSheet(QStringLiteral("background:%1;").arg(kfRenk(KfPalet::cizgi).name()));
            menuDizisi_->addWidget(cizgi);
        }
    }
}

// Builds the swatches and the sample button from the draft's colour text. It runs on each
// keystroke in the colour field and from goster.
void KafeQrAyarEkrani::renkBlogunuKur() {
    if (!renkDizisi_)
        return;
    kafe::bosalt(renkDizisi_);
    QPointer<KafeQrAyarEkrani> ben(this);
    auto *ornekler = new QHBoxLayout;
    ornekler->setSpacing(6);
    // Trimmed and put in capitals to match renkKodu, so " #1a2b3c" still marks the swatch
    // "#1A2B3C".
    const QString secili = taslak_.temaRengi.trimmed().toUpper();
    for (const QRgb deger : kfQrTemaRenkleri) {
        const QString kod = renkKodu(deger);
        // A click sets the text of the field and does not touch the draft itself; the draft
        // follows through the field's callback, the same path as typing, so field and draft cannot
        // part.
        auto *r = new Renk(QColor(deger), secili == kod, [ben, kod] {
            if (ben && ben->alanlar_.value(QStringLiteral("tema_rengi")))
                ben->alanlar_.value(QStringLiteral("tema_rengi"))->metinAyarla(kod);
        });
        r->setToolTip(kod);
        r->setObjectName(QStringLiteral("kafe-qr-renk-") + kod);
        ornekler->addWidget(r);
    }
    ornekler->addStretch(1);
    auto *w = new QWidget;
    w->setLayout(ornekler);
    renkDizisi_->addWidget(w);
    const std::optional<QColor> renk = kafeQrRenkCoz(taslak_.temaRengi);
    auto *onizleme = new QWidget;
    onizleme->setObjectName(QStringLiteral("kafe-qr-renk-onizleme"));
    onizleme->setAttribute(Qt::WA_StyledBackground);
    onizleme->setFixedSize(220, 44);
    // Three cases: a colour that can be read shows the sample button in it, a blank text stands
    // for the default colour, and anything else is called invalid. The last two share the grey
    // look.
    const QString metin = renk                                    ? QStringLiteral("Sepete ekle")
                          : taslak_.temaRengi.trimmed().isEmpty() ? QStringLiteral("Varsayılan renk")
                                                                  : QStringLiteral("Geçersiz renk");
    onizleme->setProperty("metin", metin);
    const QColor yaziRengi = renk ? kfRenk(KfPalet::beyaz) : kfRenk(KfPalet::silik);
    onizleme->setStyleSheet(
        renk ? QStringLiteral("#kafe-qr-renk-onizleme{background:%1;border-radius:22px;}").arg(renk->name())
             : QStringLiteral("#kafe-qr-renk-onizleme{background:%1;border:1px solid %2;border-radius:22px;}")
                   .arg(kfRenk(KfPalet::yumusak).name(), kfRenk(KfPalet::cizgi).name()));
    auto *od = dpxYatayDuzen(onizleme, 8, {16, 0, 16, 0});
    od->addStretch(1);
    auto *sepet = new QLabel(ikon(0xF07A));
    sepet->setFont(ikonYaziTipi(IkonStili::Dolu, 13));
    sepet->setStyleSheet(
        QStringLiteral("color:%1;background:transparent;border:none;").arg(yaziRengi.name()));
    od->addWidget(sepet);
    auto *yazi = new QLabel(metin);
    yazi->setFont(dpxYazi(13.5, QFont::Bold));
    yazi->setStyleSheet(QStringLiteral("color:%1;background:transparent;border:none;").arg(yaziRengi.name()));
    od->addWidget(yazi);
    od->addStretch(1);
    renkDizisi_->addWidget(onizleme);
}

// Shows a dot for each filed field whose key is in the difference. The menu rows carry their own
// dots and are not among these.
void KafeQrAyarEkrani::noktalariGuncelle() {
    const Json f = fark();
    for (auto it = noktalar_.constBegin(); it != noktalar_.constEnd(); ++it)
        it.value()->setVisible(f.contains(it.key().toStdString()));
}

// Builds the bottom bar for one of three states: nothing changed, changes that can be saved, and
// changes with a fault in the draft. It runs on each keystroke, because both the count and the
// fault can change with one letter.
void KafeQrAyarEkrani::altCubuguKur() {
    if (!altDizi_)
        return;
    kafe::bosalt(altDizi_);
    QPointer<KafeQrAyarEkrani> ben(this);
    const Json f = fark();
    const std::optional<QString> hata = taslak_.hata();
    const bool degisik = !f.empty();
    auto *cubuk = new QWidget;
    cubuk->setObjectName(QStringLiteral("kafe-qr-alt-cubuk"));
    cubuk->setAttribute(Qt::WA_StyledBackground);
    cubuk->setStyleSheet(
        QStringLiteral("#kafe-qr-alt-cubuk{background:%1;border:1px solid %2;border-radius:14px;}")
            .arg(kfRenk(degisik ? kfTonUyari.zemin : KfPalet::beyaz).name(),
                 kfRenk(degisik ? kfTonUyari.kenar : KfPalet::cizgi).name()));
    auto *d = dpxYatayDuzen(cubuk, 10, {16, 10, 12, 10});
    auto *simge = new QLabel(ikon(degisik ? menu::kKalem.kod : 0xF058));
    simge->setFont(ikonYaziTipi(IkonStili::Dolu, 14));
    simge->setStyleSheet(QStringLiteral("color:%1;border:none;background:transparent;")
                             .arg(kfRenk(degisik ? kfTonUyari.on : KfPalet::basari).name()));
    d->addWidget(simge);
    auto *yazi = new QVBoxLayout;
    yazi->setSpacing(2);
    // With the name and the Wi-Fi password changed this says "2 değişiklik kaydedilmedi", and the
    // line below names the two fields.
    auto *ilk = new KfYazi(degisik ? QStringLiteral("%1 değişiklik kaydedilmedi").arg(f.size())
                                   : QStringLiteral("Tüm ayarlar kaydedildi"),
                           dpxYazi(13.5, QFont::Bold), kfRenk(KfPalet::murekkep));
    yazi->addWidget(ilk);
    if (degisik) {
        QStringList adlar;
        for (auto it = f.begin(); it != f.end(); ++it)
            adlar << kafeQrAlanAdi(it.key());
        // A fault in the draft takes the place of the list of names, so the user sees why the save
        // button is off.
        auto *ikinci = new KfYazi(hata ? *hata : adlar.join(QStringLiteral(" · ")), dpxYazi(12),
                                  kfRenk(hata ? KfPalet::tehlike : KfPalet::soluk));
        ikinci->setObjectName(QStringLiteral("kafe-qr-degisiklik"));
        yazi->addWidget(ikinci);
    }
    d->addLayout(yazi, 1);
    // Discarding needs only a change and no running write. It stays possible with a faulty draft,
    // where saving is not, so the user can get back to the saved state.
    auto *vazgec = new KfDugme({.etiket = QStringLiteral("Vazgeç"),
                                .eylem = degisik && !mesgul_
                                             ? std::function<void()>(kfBagli(ben, &KafeQrAyarEkrani::vazgec))
                                             : std::function<void()>(),
                                .tur = KfDugmeTuru::ikincil});
    vazgec->setObjectName(QStringLiteral("kafe-qr-vazgec"));
    d->addWidget(vazgec);
    auto *kaydet = new KfDugme({.etiket = QStringLiteral("Kaydet"),
                                .simge = Ikon{0xF0C7},
                                .eylem = degisik && !mesgul_ && !hata
                                             ? std::function<void()>(kfBagli(ben, &KafeQrAyarEkrani::kaydet))
                                             : std::function<void()>(),
                                .mesgul = mesgul_});
    kaydet->setObjectName(QStringLiteral("kafe-qr-kaydet"));
    d->addWidget(kaydet);
    altDizi_->addWidget(cubuk);
}

// Builds the code list again: heading with filter buttons, then a band and a grid of cards for
// each room. It reads only kodlar_, suzgec_, mesgul_ and the width, so a new filter or column
// count needs no request.
void KafeQrAyarEkrani::kodlariKur() {
    if (!kodDizisi_ || !liste_)
        return;
    kafe::bosalt(kodDizisi_);
    QPointer<KafeQrAyarEkrani> ben(this);
    int aktif = 0;
    qint64 okutma = 0;
    for (const KafeQrKod &k : kodlar_) {
        aktif += k.aktif() ? 1 : 0;
        okutma += k.okutma;
    }
    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(8);
    auto *qr = new QLabel(ikon(menu::kQr.kod));
    qr->setFont(ikonYaziTipi(IkonStili::Dolu, 14));
    qr->setStyleSheet(QStringLiteral("color:%1;").arg(kfRenk(KfPalet::marka).name()));
    baslik->addWidget(qr);
    baslik->addWidget(
        new KfYazi(QStringLiteral("Masa QR kodları"), dpxYazi(15, QFont::Bold), kfRenk(KfPalet::murekkep)));
    auto *ozet = new KfYazi(
        QStringLiteral("%1/%2 aktif · okutma toplamı %3").arg(aktif).arg(kodlar_.size()).arg(okutma),
        dpxYazi(12.5), kfRenk(KfPalet::soluk));
    baslik->addWidget(ozet, 1);
    const struct {
        KafeQrKodSuzgeci s;
        const char *ad;
        const char *etiket;
        // The counts come from the whole list, not from the filtered one. "Pasif" is what remains
        // after the active ones, so it takes in revoked codes and tables without a code: 12 tables
        // with 9 active give 3.
        int sayi;
    } haplar[] = {{KafeQrKodSuzgeci::tumu, "tumu", "Tümü", int(kodlar_.size())},
                  {KafeQrKodSuzgeci::aktif, "aktif", "Aktif", aktif},
                  {KafeQrKodSuzgeci::pasif, "pasif", "Pasif", int(kodlar_.size()) - aktif}};
    for (const auto &h : haplar) {
        const KafeQrKodSuzgeci s = h.s;
        auto *hap = new KfHap({.etiket = QString::fromUtf8(h.etiket),
                               .secili = suzgec_ == s,
                               .eylem = kfBagli(ben, &KafeQrAyarEkrani::suzgecSec, s),
                               .sayi = h.sayi});
        hap->setObjectName(QStringLiteral("kafe-qr-suzgec-") + QString::fromUtf8(h.ad));
        baslik->addWidget(hap);
    }
    auto *bw = new QWidget;
    bw->setLayout(baslik);
    kodDizisi_->addWidget(bw);

    QList<KafeQrKod> gecen;
    // For the aktif filter the left side is true and keeps active codes; for pasif it is false and
    // keeps those whose aktif() is false too.
    for (const KafeQrKod &k : kodlar_)
        if (suzgec_ == KafeQrKodSuzgeci::tumu || (suzgec_ == KafeQrKodSuzgeci::aktif) == k.aktif())
            gecen << k;
    // Two different empty lists: no tables at all, which tells the user where to add one, and
    // tables that the filter hides. Both return before the grid is laid.
    if (kodlar_.isEmpty()) {
        auto *bos =
            new KfBos({.simge = menu::kQr,
                       .baslik = QStringLiteral("Henüz masa yok"),
                       .aciklama = QStringLiteral(
                           "Salonlar sekmesinden masa ekleyin; her masanın QR kodu kendiliğinden oluşur.")});
        bos->setFixedHeight(220);
        kodDizisi_->addWidget(bos);
        return;
    }
    if (gecen.isEmpty()) {
        kodDizisi_->addWidget(kfEtiket(QStringLiteral("Bu süzgece uyan masa yok."), dpxYazi(13),
                                       KfPalet::soluk, Qt::AlignHCenter));
        return;
    }
    const int genislik = std::max(300, kartGenisligi());
    const int sutun = std::clamp(genislik / 300, 1, 6);
    // Remembered for duzenle, which builds the cards again only when the width calls for another
    // number.
    kodSutunu_ = sutun;
    // Read once, so all cards measure the time since their last scan from the same moment.
    const QDateTime simdi = QDateTime::currentDateTime();
    // Groups the filtered codes, so the figures in a room's band count the cards shown below it
    // and not all tables of the room.
    for (const auto &[salon, kodlar] : kafeQrSalonGruplari(gecen)) {
        int grupAktif = 0;
        for (const KafeQrKod &k : kodlar)
            grupAktif += k.aktif() ? 1 : 0;
        auto *bant = new QHBoxLayout;
        auto *s = new QLabel(ikon(menu::kDukkan.kod));
        s->setFont(ikonYaziTipi(IkonStili::Dolu, 12));
        s->setStyleSheet(QStringLiteral("color:%1;").arg(kfRenk(KfPalet::soluk).name()));
        bant->addWidget(s);
        bant->addWidget(new KfYazi(salon, dpxYazi(13.5, QFont::Bold), kfRenk(KfPalet::murekkep)));
        bant->addWidget(new KfYazi(QStringLiteral("%1 masa · %2 aktif").arg(kodlar.size()).arg(grupAktif),
                                   dpxYazi(12), kfRenk(KfPalet::soluk)),
                        1);
        auto *bantW = new QWidget;
        bantW->setLayout(bant);
        kodDizisi_->addWidget(bantW);
        auto *izgara = new QGridLayout;
        izgara->setSpacing(12);
        for (qsizetype i = 0; i < kodlar.size(); ++i) {
            // A copy, because the actions below capture it and run long after the list being
            // walked is gone.
            const KafeQrKod k = kodlar.at(i);
            auto *kart = new QWidget;
            kart->setObjectName(QStringLiteral("kafe-qr-kod-%1").arg(k.masaId));
            kart->setAttribute(Qt::WA_StyledBackground);
            kart->setStyleSheet(QStringLiteral("#%1{background:%2;border:1px solid %3;border-radius:14px;}")
                                    .arg(kart->objectName(), kfRenk(KfPalet::beyaz).name(),
                                         kfRenk(k.aktif() ? KfPalet::cizgi : KfPalet::gucluCizgi).name()));
            auto *kd = dpxDikeyDuzen(kart, 8, {12, 12, 12, 8});
            auto *ust = new QHBoxLayout;
            auto *kare = new QLabel(ikon(menu::kQr.kod));
            kare->setFixedSize(40, 40);
            kare->setAlignment(Qt::AlignCenter);
            kare->setFont(ikonYaziTipi(IkonStili::Dolu, 16));
            const KfTon ton = k.aktif() ? kfTonLacivert : kfTonNotr;
            kare->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:10px;border:none;")
                                    .arg(kfRenk(ton.zemin).name(), kfRenk(ton.on).name()));
            ust->addWidget(kare);
            auto *yazi = new QVBoxLayout;
            yazi->setSpacing(2);
            yazi->addWidget(new KfYazi(k.masa, dpxYazi(14, QFont::Bold), kfRenk(KfPalet::murekkep)));
            yazi->addWidget(new KfYazi(k.okutma < 1 ? QStringLiteral("Henüz okutulmadı")
                                                    : QStringLiteral("%1 okutma · ").arg(k.okutma) +
                                                          kafeQrSonOkutma(k.sonOkutma, simdi),
                                       dpxYazi(12), kfRenk(KfPalet::soluk)));
            ust->addLayout(yazi, 1);
            // "Kod yok" is the starting value and stays for any status other than the three words
            // tested below.
            KfRozet::Ayar rozet{.metin = QStringLiteral("Kod yok"), .ton = kfTonUyari};
            if (k.durum == u"active")
                rozet = {.metin = QStringLiteral("Aktif"), .ton = kfTonBasari};
            else if (k.durum == u"passive")
                rozet = {.metin = QStringLiteral("Pasif"), .ton = kfTonNotr};
            else if (k.durum == u"revoked")
                rozet = {.metin = QStringLiteral("İptal"), .ton = kfTonTehlike};
            ust->addWidget(new KfRozet(rozet), 0, Qt::AlignTop);
            kd->addLayout(ust);
            auto *cizgi = new QWidget;
            cizgi->setFixedHeight(1);
            cizgi->setStyleSheet(QStringLiteral("background:%1;").arg(kfRenk(KfPalet::cizgi).name()));
            kd->addWidget(cizgi);
            auto *eylem = new QHBoxLayout;
            eylem->setSpacing(2);
            // The copy button puts the address on the clipboard first and gives its notice only if
            // this card still exists then.
            QPointer<QWidget> kartYeri(kart);
            auto *kopya =
                new KfIkonDugme({.simge = menu::kKopya,
                                 .ipucu = QStringLiteral("Bağlantıyı kopyala"),
                                 .eylem = k.url.isEmpty() ? std::function<void()>() : [ben, k, kartYeri] {
                                     if (!ben)
                                         return;
                                     if (ben->kancalar_.kopyala)
                                         ben->kancalar_.kopyala(k.url);
                                     if (kartYeri)
                                         ben->bildir(k.masa + QStringLiteral(" QR bağlantısı kopyalandı."));
                                 }});
            kopya->setObjectName(QStringLiteral("kafe-qr-kod-kopyala-%1").arg(k.masaId));
            eylem->addWidget(kopya);
            // Only an http(s) address goes to the browser; anything else leaves the button off.
            const std::optional<QUrl> adres = kafeQrAcilabilirAdres(k.url);
            auto *ac = new KfIkonDugme({.simge = menu::kDisari,
                                        .ipucu = QStringLiteral("Tarayıcıda aç"),
                                        .eylem = !adres ? std::function<void()>() : [ben, adres] {
                                            if (ben && ben->kancalar_.tarayici)
                                                ben->kancalar_.tarayici(*adres);
                                        }});
            ac->setObjectName(QStringLiteral("kafe-qr-kod-ac-%1").arg(k.masaId));
            eylem->addWidget(ac);
            // Renewing and changing the status are writes, so both lose their action while another
            // write runs. Copying and opening change nothing on the server and stay available.
            auto *yenile = new KfIkonDugme(
                {.simge = menu::kYenidenUret,
                 .ipucu = QStringLiteral("Yenile (eski QR geçersiz olur)"),
                 .eylem = mesgul_ ? std::function<void()>() : kfBagli(ben, &KafeQrAyarEkrani::kodYenile, k)});
            yenile->setObjectName(QStringLiteral("kafe-qr-kod-yenile-%1").arg(k.masaId));
            eylem->addWidget(yenile);
            eylem->addStretch(1);
            // A table whose status is "yok" has no code to switch. Any other code that is not
            // active, a revoked one included, is offered "Aktif yap".
            auto *durum = new KfDugme(
                {.etiket = k.aktif() ? QStringLiteral("Pasif yap") : QStringLiteral("Aktif yap"),
                 .eylem = mesgul_ || k.durum == u"yok" ? std::function<void()>()
                                                       : kfBagli(ben, &KafeQrAyarEkrani::kodDurum, k),
                 .tur = KfDugmeTuru::hayalet});
            durum->setObjectName(QStringLiteral("kafe-qr-kod-durum-%1").arg(k.masaId));
            eylem->addWidget(durum);
            kd->addLayout(eylem);
            izgara->addWidget(kart, int(i / sutun), int(i % sutun));
        }
        // All columns get the same stretch, even when a room has fewer cards than columns, so a
        // room with 1 card in a 3 column grid shows it at a third of the width, in line with the
        // other rooms.
        for (int c = 0; c < sutun; ++c)
            izgara->setColumnStretch(c, 1);
        auto *iw = new QWidget;
        iw->setLayout(izgara);
        kodDizisi_->addWidget(iw);
    }
}

// Only the code list depends on the filter, so only that is built again.
void KafeQrAyarEkrani::suzgecSec(KafeQrKodSuzgeci suzgec) {
    suzgec_ = suzgec;
    kodlariKur();
}

// ---- Loading and writing ----

QCoro::Task<> KafeQrAyarEkrani::yukle() {
    // Reads settings and codes together and then decides what happens to the draft. It serves the
    // first load, the retry on the error card and the header's refresh. Without the right there is
    // no client and nothing is asked.
    if (!istemci_)
        co_return;
    QPointer<KafeQrAyarEkrani> ben(this);
    KafeIstemci *istemci = istemci_;
    yukleniyor_ = true;
    hata_.reset();
    // The failure is carried out of the try block, so the test for a closed screen comes before
    // any member is touched, on success and on failure alike.
    std::exception_ptr hata;
    std::optional<KafeQrAyarlar> ayarlar;
    QList<Json> kodlar;
    try {
        // A QCoro task starts when it is created, so both requests are under way before the first
        // wait, and the load takes about as long as the slower one.
        QCoro::Task<KafeQrAyarlar> a = istemci->qrAyarlar();
        QCoro::Task<QList<Json>> k = istemci->qrKodlar();
        ayarlar = co_await std::move(a);
        kodlar = co_await std::move(k);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    yukleniyor_ = false;
    if (hata) {
        // Any failure of either request fails the whole load, and kodlar_ keeps its old content.
        // With settings already loaded goster keeps the form; without them it shows the error
        // card.
        hata_ = KafeHata::den(hata);
        goster();
        co_return;
    }
    // Asked before ayarlar_ is replaced: it has to compare the draft with the settings it was made
    // from. Against the new ones, a change made elsewhere would look like an edit of this user.
    const bool degisiklikYok = fark().empty();
    const bool ilk = !ayarlar_;
    QList<KafeQrKod> liste;
    for (const Json &m : kodlar)
        liste << KafeQrKod::json(m);
    kodlar_ = liste;
    // Three outcomes. The first load fills the draft before goster builds the fields. With no
    // edits the new settings replace the draft. With edits the draft stays, and a field that now
    // equals the new setting simply stops counting as changed.
    if (ilk) {
        taslak_ = KafeQrTaslak::den(*ayarlar);
        ayarlar_ = ayarlar;
        goster(); // the fields are built from the draft
    } else if (degisiklikYok) {
        uygula(*ayarlar);
        goster();
    } else {
        ayarlar_ = ayarlar; // the edits stay, counted against the new settings
        goster();
    }
}

// The one path for writes. It runs eylem through kafeYaz with the shared retry pause, reports a
// failure and gives the result. Nothing comes back when another write is already running, and in
// that case eylem is not called, so callers must treat an empty result as not done. The screen is
// drawn before and after, to take the actions off the buttons and give them back.
template <class T>
QCoro::Task<std::optional<T>> KafeQrAyarEkrani::yaz(std::function<QCoro::Task<T>(QString)> eylem) {
    if (mesgul_)
        co_return std::nullopt;
    QPointer<KafeQrAyarEkrani> ben(this);
    mesgul_ = true;
    goster();
    const std::optional<QString> kimlik;
    const std::chrono::milliseconds gecikme = kafeYoklamaProvider(oturum_).tekrarGecikmesi;
    QCoro::Task<IstekYaniti<T>> gorev = yanitiBekle(kafeYaz<T>(std::move(eylem), kimlik, gecikme));
    auto [sonuc, hata] = co_await std::move(gorev);
    // With the screen gone the result still goes back, but no member may be touched; the callers
    // test their own pointer as well.
    if (!ben)
        co_return sonuc;
    // Cleared before goster, which reads it to decide whether the buttons get their actions.
    ben->mesgul_ = false;
    if (hata)
        ben->bildir(kfHataMetni(hata), QString(), true);
    ben->goster();
    co_return sonuc;
}

// Sends only the changed settings and takes the server's reply as the new state. The draft is
// checked here too, not just in the bottom bar, so a faulty one does not go out by another way.
QCoro::Task<> KafeQrAyarEkrani::kaydet() {
    if (!ayarlar_)
        co_return;
    QPointer<KafeQrAyarEkrani> ben(this);
    if (const std::optional<QString> h = taslak_.hata()) {
        bildir(*h, QString(), true);
        co_return;
    }
    // Taken once and copied into the action: if the action is run again it sends the same body,
    // and the test for a changed mode below refers to what was really sent.
    const Json degisen = fark();
    if (degisen.empty())
        co_return;
    KafeIstemci *istemci = istemci_;
    // Captures the client and the changes but not the screen, so the write can finish after the
    // screen is closed.
    std::function<QCoro::Task<KafeQrAyarlar>(QString)> eylem = [istemci, degisen](QString kimlik) {
        return istemci->qrAyarKaydet(degisen, std::move(kimlik));
    };
    const std::optional<KafeQrAyarlar> yeni = co_await yaz<KafeQrAyarlar>(std::move(eylem));
    if (!ben || !yeni)
        co_return;
    // The reply, not the draft, becomes the saved state, so whatever the server altered shows in
    // the fields. After this fark() is empty.
    ben->uygula(*yeni);
    const bool modDegisti = degisen.contains("qr_siparis_modu");
    ben->bildir(modDegisti
                    ? QStringLiteral("QR ayarları kaydedildi · sipariş modu: ") + kafeQrModEtiketi(yeni->mod)
                    : QStringLiteral("QR ayarları kaydedildi."));
    // The order queue carries the mode as well, so it is read again when the mode was among the
    // changes and not for other settings.
    if (modDegisti && ben->kancalar_.kuyruguYenile)
        ben->kancalar_.kuyruguYenile();
    // yaz has already redrawn, but with the old settings; this second time shows the saved state.
    ben->goster();
}

// Puts the draft and the field texts back to the last settings received, without asking the
// server.
void KafeQrAyarEkrani::vazgec() {
    if (!ayarlar_)
        return;
    uygula(*ayarlar_);
    goster();
}

// Puts the pressed mode in the draft; nothing reaches the server until kaydet. A press on the mode
// already chosen does nothing.
QCoro::Task<> KafeQrAyarEkrani::modSec(KafeQrMod mod) {
    if (!ayarlar_ || mod == taslak_.mod)
        co_return;
    QPointer<KafeQrAyarEkrani> ben(this);
    // Asks only before an ordering mode other than the saved one. With garsonOnayli saved and
    // kapali in the draft, going back to garsonOnayli needs no question, and neither does
    // switching to kapali.
    if (mod != KafeQrMod::kapali && mod != ayarlar_->mod) {
        // Without a hook to ask the question the answer counts as no.
        if (!kancalar_.modOnayi)
            co_return;
        const bool evet = co_await kancalar_.modOnayi(this, mod);
        if (!ben || !evet)
            co_return;
    }
    ben->taslak_.mod = mod;
    ben->goster();
}

// Reads only the codes again after a write to one of them, so the settings and an unsaved draft
// stay as they are.
QCoro::Task<> KafeQrAyarEkrani::kodlariYenile() {
    QPointer<KafeQrAyarEkrani> ben(this);
    KafeIstemci *istemci = istemci_;
    // The optional tells a failed read from an empty list: an empty reply clears the cards, a
    // failure leaves the old ones.
    std::optional<QList<Json>> kodlar;
    try {
        kodlar = co_await istemci->qrKodlar();
    } catch (...) {
        // The old list stays; the next load shows the server's state.
    }
    if (!ben || !kodlar)
        co_return;
    QList<KafeQrKod> liste;
    for (const Json &m : *kodlar)
        liste << KafeQrKod::json(m);
    ben->kodlar_ = liste;
    ben->goster();
}

// Switches a code between active and passive. Only switching off asks first, since guests lose the
// menu at that table; switching on goes straight to the server. The code is taken by value,
// because the card it came from can be replaced while the question is open.
QCoro::Task<> KafeQrAyarEkrani::kodDurum(KafeQrKod kod) {
    QPointer<KafeQrAyarEkrani> ben(this);
    if (kod.aktif()) {
        if (!kancalar_.onay)
            co_return;
        const bool evet =
            co_await kancalar_.onay(this, kod.masa + QStringLiteral(" QR kodu pasif yapılsın mı?"),
                                    QStringLiteral("Müşteri bu masanın QR'ını okutunca menü açılmaz. "
                                                   "İstediğiniz an yeniden aktif yapabilirsiniz."),
                                    QStringLiteral("Pasif yap"), menu::kDuraklat, false);
        if (!ben || !evet)
            co_return;
    }
    KafeIstemci *istemci = ben->istemci_;
    const qint64 id = kod.masaId;
    // The opposite of the status shown when the button was pressed. A code that is not active for
    // any reason is sent "active".
    const QString durum = kod.aktif() ? QStringLiteral("passive") : QStringLiteral("active");
    std::function<QCoro::Task<bool>(QString)> eylem = [istemci, id, durum](QString kimlik) {
        return kodYaz(istemci, id, durum, std::move(kimlik));
    };
    // The result is not looked at: yaz has reported a failure, and the list is read again either
    // way, as a write whose answer was lost may still have taken effect.
    co_await ben->yaz<bool>(std::move(eylem));
    if (ben)
        co_await ben->kodlariYenile();
}

// Gives the table a new code. It asks every time, marked as dangerous, because printed codes stop
// working at once and cannot be brought back from here.
QCoro::Task<> KafeQrAyarEkrani::kodYenile(KafeQrKod kod) {
    if (!kancalar_.onay)
        co_return;
    QPointer<KafeQrAyarEkrani> ben(this);
    const bool evet = co_await kancalar_.onay(
        this, kod.masa + QStringLiteral(" QR kodu yenilensin mi?"),
        QStringLiteral("Eski QR çıktısı HEMEN çalışmaz olur; masaya yeni QR basıp koymanız gerekir."),
        QStringLiteral("Yenile"), menu::kYenidenUret, true);
    if (!ben || !evet)
        co_return;
    KafeIstemci *istemci = ben->istemci_;
    const qint64 id = kod.masaId;
    std::function<QCoro::Task<bool>(QString)> eylem = [istemci, id](QString kimlik) {
        // The empty status is what makes kodYaz renew the code instead of setting a status.
        return kodYaz(istemci, id, QString(), std::move(kimlik));
    };
    co_await ben->yaz<bool>(std::move(eylem));
    if (ben)
        co_await ben->kodlariYenile();
}

} // namespace tarvix
