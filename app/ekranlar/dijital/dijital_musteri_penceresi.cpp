/*
 * Shows one client profile in a modal window and runs what can be done with it. The window watches
 * the profile's entry in a per-session provider; each change signal leads to ciz(), which rebuilds
 * the header and the body from the current state. Buttons start coroutines, and what they change
 * comes back by tazele(), the provider and ciz() rather than by editing widgets. These coroutines
 * hold a QPointer to the window and test it after a wait before using members, since the window
 * may close meanwhile. degisti_ gathers whether anything was saved or deleted and is handed over
 * as the answer when the box closes.
 */
#include "app/ekranlar/dijital/dijital_musteri_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dijital_musteri_formu.h"
#include "app/ekranlar/dijital/dj_durum_karti.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_hesaplar_karti.h"
#include "app/ekranlar/dijital/dj_izgara.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/dj_takvim_filtre.h"
#include "app/ekranlar/dijital/dj_uygulama_durumu.h"
#include "app/ekranlar/dijital/dj_yetkili_dugme.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

// Keeps what stands before the first space: a text like "05.03.2025 14:30" gives "05.03.2025", and
// one without a space comes back whole.
QString gunKismi(const QString &metin) {
    return tarihSaat(metin).section(u' ', 0, 0);
}

// A size or weight of 0 is left out of the style sheet, so the inherited font value stays in
// force.
QLabel *etiket(const QString &metin, QRgb renk, qreal boyut = 0, int agirlik = 0) {
    auto *l = new QLabel(metin);
    // Names and notes are data: with QLabel's automatic format, a text that looks like markup
    // would be rendered instead of shown as typed.
    l->setTextFormat(Qt::PlainText);
    QString stil = QStringLiteral("color: %1;").arg(Tema::stilRengi(renk));
    if (boyut > 0)
        stil += QStringLiteral(" font-size: %1px;").arg(boyut);
    if (agirlik > 0)
        stil += QStringLiteral(" font-weight: %1;").arg(agirlik);
    l->setStyleSheet(stil);
    return l;
}

// A fact of the service: the grey label and the value, which can be selected and copied.
QWidget *bilgi(const QString &ad, const QString &deger) {
    auto *w = new QWidget;
    auto *satir = dpxYatayDuzen(w, 8, {0, 4, 0, 4});
    QLabel *a = etiket(ad, Tema::Palet::gri500);
    // The fixed width lines the values up under each other across the facts.
    a->setFixedWidth(110);
    QLabel *d = etiket(deger, Tema::Palet::gri900);
    // The object name is built from the visible label ("bilgi-Telefon"), so rewording a label also
    // changes the name the value is found by.
    d->setObjectName(QStringLiteral("bilgi-") + ad);
    d->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->setWordWrap(true);
    // Aligned to the top so that the label stays beside the first line when a long value wraps.
    satir->addWidget(a, 0, Qt::AlignTop);
    satir->addWidget(d, 1);
    return w;
}

// 12 gives "12 / ay"; zero and negative counts give the dash.
QString adetMetni(qint64 n) {
    return n >= 1 ? QString::number(n) + QStringLiteral(" / ay") : QStringLiteral("—");
}

// A profile without an account name is still told apart by its number: id 42 reads "Profil #42".
QString musteriAdi(const DjMusteriDetay &m) {
    return m.cariAdi.isEmpty() ? QStringLiteral("Profil #%1").arg(m.id) : m.cariAdi;
}

} // namespace

// The loader keeps a reference to the session, so the session has to outlive this family.
DijitalMusteriDetaylari::DijitalMusteriDetaylari(Kapsayici &oturum)
    : SaglayiciAilesi<qint64, DjMusteriDetay>(
          [&oturum](qint64 id) -> QCoro::Task<DjMusteriDetay> {
              // The client is looked up at each read, not stored when the family is made.
              return dijitalIstemciProvider(oturum).musteriDetay(id);
          },
          &djYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DijitalMusteriDetaylari, dijitalMusteriDetayProvider)

DijitalMusteriDetayi::DijitalMusteriDetayi(Kapsayici &oturum, qint64 id, QWidget *ust)
    : QWidget(ust), oturum_(oturum), id_(id), izleme_(dijitalMusteriDetayProvider(oturum).izle(id)) {
    setObjectName(QStringLiteral("djMusteriDetayi"));
    setMaximumWidth(980);
    auto *dikey = dpxDikeyDuzen(this, 0);
    baslik_ = new QWidget(this);
    dpxDikeyDuzen(baslik_);
    dikey->addWidget(baslik_);
    cubuk_ = dpxMesgulCizgisi(2, this);
    cubuk_->setObjectName(QStringLiteral("yenileniyor"));
    dikey->addWidget(cubuk_);
    kaydirma_ = dpxDikeyKaydirma(this);
    // The viewport and the body leave their background unfilled, so the rounded panel drawn in
    // paintEvent shows through.
    kaydirma_->viewport()->setAutoFillBackground(false);
    dikey->addWidget(kaydirma_, 1);

    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // F5 works only while the focus is in this widget or one of its children, so it doesn't take
    // the key from the rest of the program.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &DijitalMusteriDetayi::tazele);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &DijitalMusteriDetayi::ciz);
    djUygulamaDurumunaBagla(this, &DijitalMusteriDetayi::uygulamaDurumu);
    // The signal reports later changes only, so the state at hand is drawn once here. This has to
    // come after the header, bar and scroll area are made, because ciz() uses all three without a
    // test.
    ciz();
}

DijitalMusteriDetayi::~DijitalMusteriDetayi() = default;

QSize DijitalMusteriDetayi::sizeHint() const {
    // As tall as the profile needs, at most 90 % of the window; the rest scrolls.
    const QWidget *pencere = window();
    // Without a host, window() returns this widget itself, and measuring against its own height
    // would be circular; a fixed 700 is the cap then.
    const int enFazla = pencere && pencere != this ? int(pencere->height() * 0.9) : 700;
    const QWidget *icerik = kaydirma_ ? kaydirma_->widget() : nullptr;
    // The 2 is the height of the busy line between header and body.
    const int istenen = baslik_->sizeHint().height() + 2 + (icerik ? icerik->sizeHint().height() : 0);
    // The floor of 320 is applied first and the cap last, so the cap wins. In a 900 px window the
    // cap is 810: a header of 70 and a body of 1000 ask for 1072 and get 810. In a 300 px window
    // the result is 270, below the floor.
    return {980, std::min(enFazla, std::max(istenen, 320))};
}

// The panel paints its own background; the area outside the 16 px corners is left untouched.
void DijitalMusteriDetayi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(Tema::Palet::gri50));
    p.drawRoundedRect(QRectF(rect()), 16, 16);
}

// isVisibleTo(this) asks whether a button would show if this widget did, so the list is also right
// before the window opens. Header buttons that ciz() has replaced are left out as well, because
// their row is hidden before its deferred deletion.
QStringList DijitalMusteriDetayi::dugmeler() const {
    QStringList l;
    for (DpxDugme *d : findChildren<DpxDugme *>())
        if (d->isVisibleTo(this) && !d->etiket().isEmpty())
            l << d->etiket();
    return l;
}

void DijitalMusteriDetayi::tazele() {
    dijitalMusteriDetayProvider(oturum_).yenile(id_);
}

void DijitalMusteriDetayi::uygulamaDurumu(Qt::ApplicationState durum) {
    // Only the first return to the program after a browser visit counts. While the widget is
    // hidden the flag stays set, so a later activation can still use it.
    if (durum != Qt::ApplicationActive || !tarayiciBekleniyor_ || !isVisible())
        return;
    tarayiciBekleniyor_ = false;
    tazele();
}

// Closes with degisti_, so leaving by a route still tells the opener about an earlier save.
void DijitalMusteriDetayi::git(const QString &rota) {
    ekranaGit(oturum_, rota);
    dpxDiyalogKapat(this, degisti_);
}

// Runs again at each change of the provider's state, so nothing typed or selected in these widgets
// may be relied on to survive.
void DijitalMusteriDetayi::ciz() {
    const SaglayiciDurumu<DjMusteriDetay> &d = izleme_.durum();
    // The thin line stands for a refresh over a profile already shown; a first load has its own
    // card in the body.
    cubuk_->setVisible(d.yukleniyor && d.deger.has_value());
    // The button belongs to the body about to be replaced. govdeYap() sets the pointer again, and
    // without a profile it stays null, which is why hesapBagla() tests it.
    baglaDugmesi_ = nullptr;

    // The header: the name, its state and service, and the edit, delete and close buttons.
    // Made anew each time; the old one goes after the event that asked (a button of it may be
    // the sender).
    while (QLayoutItem *o = baslik_->layout()->takeAt(0)) {
        // takeAt() hands over the layout item but does not delete the widget in it, so the two are
        // released separately. Hiding takes the old row off the screen at once, before the event
        // loop deletes it.
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    auto *bant = new QWidget(baslik_);
    baslik_->layout()->addWidget(bant);
    auto *satir = dpxYatayDuzen(bant, -1, {22, 16, 14, 12});
    // These two layouts start without a parent; addLayout() below gives them their owner.
    auto *sol = dpxDikeyDuzen(nullptr, 2);
    auto *ust = dpxYatayDuzen(nullptr, 8);
    if (!d.deger) {
        ust->addWidget(etiket(QStringLiteral("Müşteri"), Tema::Palet::gri900, 18, 700));
    } else {
        const DjMusteriDetay &m = *d.deger;
        QLabel *ad = etiket(musteriAdi(m), Tema::Palet::gri900, 18, 700);
        ad->setObjectName(QStringLiteral("musteriAdi"));
        ust->addWidget(ad);
        ust->addWidget(durumPili(m.durum));
    }
    ust->addStretch(1);
    sol->addLayout(ust);
    if (d.deger) {
        const DjMusteriDetay &m = *d.deger;
        QStringList parcalar;
        // The title is left out when it would only repeat the name in the line above.
        if (!m.cariUnvan.isEmpty() && m.cariUnvan != m.cariAdi)
            parcalar << m.cariUnvan;
        // The service name sent with the profile goes first; the one derived from the code fills
        // in when it is empty.
        const QString hizmet = !m.hizmetTipiAd.isEmpty() ? m.hizmetTipiAd : hizmetTipiAdi(m.hizmetTipi);
        if (!hizmet.isEmpty())
            parcalar << hizmet;
        QLabel *alt = etiket(parcalar.join(QStringLiteral(" · ")), Tema::Palet::gri500, 12.5);
        alt->setObjectName(QStringLiteral("musteriAlt"));
        sol->addWidget(alt);
    }
    satir->addLayout(sol, 1);
    // The button actions keep this guarded pointer instead of a bare this, so an action that runs
    // after the window is gone does nothing.
    const QPointer<DijitalMusteriDetayi> ben(this);
    if (d.deger) {
        satir->addWidget(
            new DjYetkiliDugme(oturum_, QStringLiteral("edit"),
                               {.etiket = QStringLiteral("Düzenle"), .simge = Ikon{0xf303}, .eylem = [ben] {
                                    if (ben)
                                        ben->duzenle();
                                }}));
        satir->addWidget(
            new DjYetkiliDugme(oturum_, QStringLiteral("delete"),
                               {.etiket = QStringLiteral("Sil"), .simge = Ikon{0xf2ed}, .eylem = [ben] {
                                    if (ben)
                                        ben->sil();
                                }}));
    }
    auto *kapat = new DpxKapatDugmesi({.ipucu = QStringLiteral("Kapat (Esc)")});
    kapat->setObjectName(QStringLiteral("musteriKapat"));
    // With this as the connection's context, Qt drops the connection together with the window, so
    // the bare capture is enough here.
    connect(kapat, &QAbstractButton::clicked, this, [this] { dpxDiyalogKapat(this, degisti_); });
    satir->addWidget(kapat, 0, Qt::AlignTop);

    // The body: the load's state until a profile is on hand, then the profile (an older one stays
    // while a refresh runs or after it failed).
    QWidget *govde = nullptr;
    if (d.deger) {
        govde = govdeYap(*d.deger);
    } else {
        auto *kap = new QWidget;
        auto *k = dpxDikeyDuzen(kap, -1, {22, 40, 22, 40});
        // While a read runs the card gets no error, so a failure from the attempt before is not
        // shown beside the new one.
        k->addWidget(new DjDurumKarti(d.yukleniyor ? nullptr : d.hata, [ben] {
            if (ben)
                ben->tazele();
        }));
        k->addStretch(1);
        govde = kap;
    }
    govde->setAutoFillBackground(false);
    // The old body is taken out first because setWidget() deletes the previous widget immediately,
    // and one of its buttons may still be handling the click that led here.
    if (QWidget *eski = kaydirma_->takeWidget()) {
        eski->hide();
        eski->deleteLater();
    }
    kaydirma_->setWidget(govde);
    // The box takes the height of what it now holds.
    updateGeometry();
}

// m refers into the provider's state, which a refresh may replace. The actions therefore copy the
// account number (as text for the routes, as a number for the calendar filter) and never capture
// m.
QWidget *DijitalMusteriDetayi::govdeYap(const DjMusteriDetay &m) {
    auto *govde = new QWidget;
    auto *dikey = dpxDikeyDuzen(govde, 14, {22, 12, 22, 22});
    const QPointer<DijitalMusteriDetayi> ben(this);
    const QString cari = QString::number(m.cariId);
    const qint64 cariId = m.cariId;

    // The ways on for this client; they wrap onto further lines when narrow.
    auto *eylemler = new QWidget;
    auto *sarma = new SarmaliDuzen(8, 8, false, eylemler);
    // This helper captures the local layout by reference and is only called within this function;
    // the action it makes outlives the function, so that one copies its route.
    const auto gitDugmesi = [&](const char *ad, Ikon simge, QString rota) {
        auto *b = new DpxDugme({.etiket = QString::fromUtf8(ad), .simge = simge, .eylem = [ben, rota] {
                                    if (ben)
                                        ben->git(rota);
                                }});
        sarma->addWidget(b);
    };
    sarma->addWidget(new DjYetkiliDugme(
        oturum_, QStringLiteral("create"),
        {.etiket = QStringLiteral("Gönderi Hazırla"),
         .simge = Ikon{0xf1d8},
         .birincil = true,
         .eylem = [ben, cari] {
             if (ben)
                 ben->git(QStringLiteral("/dijital-operasyonlar/gonderi-hazirla?cari_id=") + cari);
         }}));
    // The label follows hazirlaniyor_ because a redraw can fall in the middle of hesapBagla(); the
    // new button then still says that the work is going on.
    baglaDugmesi_ = new DjYetkiliDugme(
        oturum_, QStringLiteral("manage"),
        {.etiket = hazirlaniyor_ ? QStringLiteral("Hazırlanıyor…") : QStringLiteral("Hesap Bağla"),
         .simge = Ikon{0xf0c1},
         .eylem = [ben] {
             if (ben)
                 ben->hesapBagla();
         }});
    baglaDugmesi_->setObjectName(QStringLiteral("hesapBagla"));
    sarma->addWidget(baglaDugmesi_);
    // This one does not use git(), because the shared calendar filter has to be set along with the
    // route.
    sarma->addWidget(
        new DpxDugme({.etiket = QStringLiteral("Takvimi Gör"), .simge = Ikon{0xf073}, .eylem = [ben, cariId] {
                          if (!ben)
                              return;
                          dijitalMusteriTakvimi(ben->oturum_, cariId);
                          dpxDiyalogKapat(ben, ben->degisti_);
                      }}));
    gitDugmesi("Ödemeler", Ikon{0xf53a}, QStringLiteral("/dijital-operasyonlar/odemeler?cari_id=") + cari);
    gitDugmesi("Dosyalar", Ikon{0xf07b}, QStringLiteral("/dijital-operasyonlar/dosyalar?cari_id=") + cari);
    gitDugmesi("Reklamlar", Ikon{0xf0a1}, QStringLiteral("/dijital-operasyonlar/reklamlar?cari_id=") + cari);
    dikey->addWidget(eylemler);

    // "Hizmet Bilgileri": twelve facts on the agency's grid, the notes under them.
    auto *bilgiler = new QWidget;
    auto *bd = dpxDikeyDuzen(bilgiler, -1, {16, 10, 16, 14});
    auto *izgara = new DjIzgara(260, 8);
    izgara->setObjectName(QStringLiteral("hizmetBilgileri"));
    const auto tire = [](const QString &s) {
        return s.isEmpty() ? QStringLiteral("—") : s;
    };
    izgara->ekle(bilgi(QStringLiteral("Telefon"), tire(m.telefon)));
    izgara->ekle(bilgi(QStringLiteral("E-posta"), tire(m.eposta)));
    izgara->ekle(bilgi(QStringLiteral("Sorumlu"), tire(m.sorumluAd)));
    // A missing start date is unknown and gets the dash, while a missing end date means that the
    // service runs without a limit.
    izgara->ekle(bilgi(QStringLiteral("Başlangıç"),
                       m.baslangicTarihi.isEmpty() ? QStringLiteral("—") : gunKismi(m.baslangicTarihi)));
    izgara->ekle(bilgi(QStringLiteral("Bitiş"),
                       m.bitisTarihi.isEmpty() ? QStringLiteral("Süresiz") : gunKismi(m.bitisTarihi)));
    // Zero and negative amounts count as not set, for the fee as well as the budget.
    izgara->ekle(
        bilgi(QStringLiteral("Aylık Ücret"), m.aylikUcret > 0 ? tl(m.aylikUcret) : QStringLiteral("—")));
    izgara->ekle(bilgi(QStringLiteral("Reklam Bütçesi"),
                       m.reklamButcesi > 0 ? tl(m.reklamButcesi) : QStringLiteral("—")));
    izgara->ekle(bilgi(QStringLiteral("Gönderi"), adetMetni(m.icerikAdedi)));
    izgara->ekle(bilgi(QStringLiteral("Story"), adetMetni(m.storyAdedi)));
    izgara->ekle(bilgi(QStringLiteral("Reels / Video"), adetMetni(m.reelsVideoAdedi)));
    // 15 gives "Her ayın 15. günü"; anything below 1 means that no day was chosen.
    izgara->ekle(bilgi(QStringLiteral("Raporlama Günü"),
                       m.raporlamaGunu >= 1 ? QStringLiteral("Her ayın %1. günü").arg(m.raporlamaGunu)
                                            : QStringLiteral("—")));
    izgara->ekle(bilgi(QStringLiteral("Müşteri Onayı"), m.musteriOnayiGerekli
                                                            ? QStringLiteral("Paylaşımlar onay bekler")
                                                            : QStringLiteral("Gerekmiyor")));
    bd->addWidget(izgara);
    if (!m.notlar.isEmpty()) {
        auto *cizgi = new QFrame;
        cizgi->setFrameShape(QFrame::HLine);
        cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri200)));
        bd->addWidget(cizgi);
        QLabel *notlar = etiket(m.notlar, Tema::Palet::gri700);
        notlar->setObjectName(QStringLiteral("musteriNotlari"));
        notlar->setWordWrap(true);
        notlar->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bd->addWidget(notlar);
    }
    dikey->addWidget(new DpxKart(new DpxKartBasligi(Ikon{0xf05a}, QColor::fromRgba(Tema::Palet::mavi600),
                                                    QStringLiteral("Hizmet Bilgileri")),
                                 bilgiler));

    // The card's first callback reads this profile again, the second leaves for the accounts page
    // filtered to this client.
    dikey->addWidget(new DjHesaplarKarti(
        m.hesaplar,
        [ben] {
            if (ben)
                ben->tazele();
        },
        [ben, cari] {
            if (ben)
                ben->git(QStringLiteral("/dijital-operasyonlar/sosyal-hesaplar?cari_id=") + cari);
        }));
    dikey->addStretch(1);
    return govde;
}

QCoro::Task<> DijitalMusteriDetayi::hesapBagla() {
    const std::optional<DjMusteriDetay> &m = izleme_.durum().deger;
    // Turns away a second press while the account list is still being read, and a press without a
    // profile.
    if (hazirlaniyor_ || !m)
        co_return;
    const QPointer<DijitalMusteriDetayi> ben(this);
    // What is needed after the first wait is copied now: m refers into the provider's state, and a
    // refresh during the wait could replace the value behind it.
    const qint64 cari = m->cariId;
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    hazirlaniyor_ = true;
    if (baglaDugmesi_)
        baglaDugmesi_->setEtiket(QStringLiteral("Hazırlanıyor…"));
    // Which platforms the server can connect; without an answer all three are offered.
    DjHesapConfig ayar;
    try {
        const DjHesapListesi l = co_await istemci.hesaplar(cari);
        ayar = l.config;
    } catch (...) {
    }
    if (!ben)
        co_return;
    // Reset before the platform question opens, on success and failure alike. The button is looked
    // up through the member again, since a redraw may have replaced it.
    hazirlaniyor_ = false;
    if (baglaDugmesi_)
        baglaDugmesi_->setEtiket(QStringLiteral("Hesap Bağla"));
    const std::optional<QString> platform = co_await djPlatformSec(this, ayar);
    // No choice of platform ends the flow without a message.
    if (!ben || !platform)
        co_return;
    // Failures are gathered as text and shown after the try block, because C++ does not allow
    // co_await inside a catch handler. The checks run in order, so only the first one that fails
    // is reported: an empty answer, an address djBaglantiAdresi() does not accept, a browser that
    // did not open.
    QString hata;
    try {
        const QString adres = co_await istemci.baglanUrl(*platform, cari);
        if (!ben)
            co_return;
        if (adres.trimmed().isEmpty())
            hata = QStringLiteral("Sunucu bağlantı adresi döndürmedi.");
        else if (const std::optional<QUrl> url = djBaglantiAdresi(adres, istemci.webKoku()); !url)
            hata = djBaglantiAdresiHatasi();
        else if (!QDesktopServices::openUrl(*url))
            hata = QStringLiteral("Tarayıcı açılamadı.");
    } catch (const std::exception &e) {
        hata = djHataMetni(e);
    }
    if (!ben)
        co_return;
    if (!hata.isEmpty()) {
        co_await dpxHata(this, QStringLiteral("Bağlantı açılamadı"), hata);
        co_return;
    }
    // Set only once the browser has taken the address; uygulamaDurumu() then reads the profile
    // again when the program becomes active.
    tarayiciBekleniyor_ = true;
    dpxBildirim(this, platformAdi(*platform) + QStringLiteral(" bağlantısı tarayıcıda açıldı"),
                {.alt = QStringLiteral("İzni verip bu pencereye dönün; hesap listesi tazelenir.")});
}

QCoro::Task<> DijitalMusteriDetayi::duzenle() {
    // Copied, not referenced: the value is passed on to the form, which stays open while the
    // provider may refresh.
    const std::optional<DjMusteriDetay> m = izleme_.durum().deger;
    if (!m)
        co_return;
    const QPointer<DijitalMusteriDetayi> ben(this);
    const bool kaydedildi = co_await dijitalMusteriFormu(this, oturum_, m);
    if (!ben || !kaydedildi)
        co_return;
    // Remembered here because the window stays open after an edit; the opener hears of it when the
    // box closes.
    degisti_ = true;
    tazele();
}

QCoro::Task<> DijitalMusteriDetayi::sil() {
    const std::optional<DjMusteriDetay> &m = izleme_.durum().deger;
    if (!m)
        co_return;
    const QPointer<DijitalMusteriDetayi> ben(this);
    // The name is passed by value, so the coroutine holds its own copy and m is not used after the
    // wait.
    const bool silindi = co_await dijitalMusteriSil(this, oturum_, m->cariAdi, id_);
    if (!ben || !silindi)
        co_return;
    // An open outcome also arrives here as true, so the window closes then too instead of showing
    // a profile that may no longer exist.
    degisti_ = true;
    dpxDiyalogKapat(this, true);
}

QCoro::Task<bool> dijitalMusteriPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id) {
    auto *pencere = new DijitalMusteriDetayi(oturum, id);
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere);
    // A box closed without an answer gives an invalid QVariant, which counts as no change.
    co_return sonuc.isValid() && sonuc.toBool();
}

QCoro::Task<bool> dijitalMusteriSil(QWidget *baglam, Kapsayici &oturum, QString ad, qint64 id) {
    // The opener may go away during the questions or the request, so it is watched and tested
    // after each of those waits.
    const QPointer<QWidget> b(baglam);
    DjTehlikeliOnay soru{.baslik = QStringLiteral("Müşteri profili silinsin mi?"),
                         .metin = ad,
                         .maddeler = {QStringLiteral("Profil müşteri listesinden kaldırılır."),
                                      QStringLiteral("Bağlı sosyal hesaplar ve planlar silinmez.")},
                         .onayEtiketi = QStringLiteral("Profili sil"),
                         .ikinciMetin = ad.isEmpty()
                                            ? QStringLiteral("Profil kalıcı olarak silinecek.")
                                            : ad + QStringLiteral(" profili kalıcı olarak silinecek."),
                         .ikinciOnayEtiketi = QStringLiteral("Evet, sil")};
    // If the opener vanished while the questions were open, nothing is sent even after a yes.
    if (!co_await djTehlikeliOnay(baglam, std::move(soru)) || !b)
        co_return false;
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum);
    std::optional<DjHata> hata;
    try {
        // Each confirmed deletion gets a newly made operation id.
        co_await istemci.musteriSil(id, modulIslemIdUret());
    } catch (const std::exception &e) {
        // Kept for after the try block, as the error boxes are awaited and a catch handler cannot
        // do that.
        hata = DjHata::den(e);
    }
    // An open outcome may mean that the profile is gone, so the plan data is refreshed for it too.
    // This stands before the test of the opener, so it happens even when nobody is left to tell.
    if (!hata || hata->belirsiz())
        dijitalPlanMetaProvider(oturum).yenile();
    // Without an opener there is no message, but the answer is the same as it would be with one.
    if (!b)
        co_return !hata || hata->belirsiz();
    if (!hata) {
        dpxBildirim(b, QStringLiteral("Müşteri profili silindi"), {.alt = ad});
        co_return true;
    }
    if (hata->belirsiz()) {
        co_await dpxHata(b, QStringLiteral("Silme durumu belirsiz"), hata->message());
        co_return true;
    }
    co_await dpxHata(b, QStringLiteral("Profil silinemedi"), hata->message());
    co_return false;
}

// The filter is set before the route changes, so the calendar finds it in place when it opens.
void dijitalMusteriTakvimi(Kapsayici &oturum, qint64 cariId) {
    TakvimFiltreNotifier &filtre = dijitalTakvimFiltreProvider(oturum);
    filtre.setCari(cariId);
    // A state left from an earlier visit would hide part of this client's entries.
    filtre.setDurum(QString());
    QString rota = QStringLiteral("/dijital-operasyonlar/takvim");
    // 7 gives "/dijital-operasyonlar/takvim?cari_id=7"; 0 leaves the parameter out, which stands
    // for every client.
    if (cariId >= 1)
        rota += QStringLiteral("?cari_id=") + QString::number(cariId);
    ekranaGit(oturum, rota);
}

} // namespace tarvix
