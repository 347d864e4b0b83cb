/*
 * Builds a fixed frame once, with places for the strips and cards that are refilled as the data
 * changes. The controller's signal, the autostart state and a timer all lead to yenile(), which
 * turns the current state into a text and lets bolumKoy() rebuild a place when its text differs.
 * The builders read the controller and attach actions that capture copies of the rows. Those
 * actions run as coroutines: they ask, take a busy key, send and report, and the change of the key
 * leads back to yenile(). The screen may be closed during any wait, so they hold guarded pointers
 * across it.
 */
#include "app/ekranlar/kargo/otomatik_etiket_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/birikmis_penceresi.h"
#include "app/ekranlar/kargo/etiket/ke_serit.h"
#include "app/ekranlar/kargo/kargo_sablon_kartlari.h"
#include "app/ekranlar/kargo/ke_metinler.h"
#include "app/ekranlar/kargo/ke_parcalar.h"
#include "app/ekranlar/kargo/oto_baski_baglantisi.h"
#include "app/ekranlar/kargo/oto_etiket_denetleyici.h"
#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/oto_baslat_durumu.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/pencere_kisayolu.h"
#include "app/yazdirma/oto/baski_hata_metni.h"
#include "app/yazdirma/yazici_hatasi.h"

#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// What the cards show of the service's state, as one text: a card is drawn again only when it
// (or a read, a busy key, an age) changed.
QString durumImzasi(const OtomatikBaskiDurumu &d, const QDateTime &simdi) {
    QStringList l;
    // Each flag adds one character in a fixed position, so no separator is needed among them. A
    // field that is shown but left out of this text would stay stale on the screen.
    l << QString::number(d.etkin) + QString::number(d.gorebilir) + QString::number(d.duzenleyebilir) +
             QString::number(d.buCihaz) + QString::number(d.otoYetki) + QString::number(d.yazdirabilir) +
             QString::number(d.firmaAktif) + QString::number(d.birikmisOnayBekliyor) +
             QString::number(d.basiyor);
    l << (d.yaziciCihaz ? d.yaziciCihaz->anahtar + d.yaziciCihaz->sonGorulme : QString()) << d.yazici
      << keGorece(d.sonYoklama, simdi) << QString::number(d.toplamYeni) << QString::number(d.toplamBirikmis)
      << d.basilanSiparis << QString::number(d.basilanSayisi) << keGorece(d.sonBaski, simdi)
      << QString::number(int(d.hataTuru)) << d.sonHata << keGorece(d.sonHataZamani, simdi);
    for (const BekleyenSiparis &s : d.yeni)
        l << s.anahtar();
    // Marks where the new orders end. An order A that moves from new to backlog changes the text
    // from "A, |" to "|, A"; without the mark both would read the same.
    l << QStringLiteral("|");
    for (const BekleyenSiparis &s : d.birikmis)
        l << s.anahtar();
    // The control character keeps neighbouring fields apart: "ab" and "c" do not join into the
    // same text as "a" and "bc".
    return l.join(u'\x1f');
}

QVBoxLayout *dikey(QWidget *w, QMargins kenar = {}, int aralik = 10) {
    auto *d = dpxDikeyDuzen(w, aralik, kenar);
    return d;
}

} // namespace

OtomatikEtiketEkrani::OtomatikEtiketEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new OtoEtiketDenetleyici(oturum, this)) {
    setObjectName(QStringLiteral("otomatikEtiketEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    auto *duzen = dikey(this, {20, 16, 20, 0}, 0);
    duzen->addWidget(keEtiketBasligi(
        oturum, QStringLiteral("oto"),
        QStringLiteral(
            "Yeni siparişlerin kargo etiketleri firmanın yazıcı bilgisayarından otomatik yazdırılır."),
        [this] { d_->tumunuTazele(); }, this));

    // The 2 px line stands there always, so nothing moves when it shows.
    ilerlemeYeri_ = new QWidget(this);
    ilerlemeYeri_->setFixedHeight(2);
    auto *ilerlemeDuzeni = dikey(ilerlemeYeri_, {}, 0);
    ilerleme_ = dpxMesgulCizgisi(2, ilerlemeYeri_);
    ilerleme_->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; }"
                                            "QProgressBar::chunk { background: %1; }")
                                 .arg(Tema::stilRengi(Tema::Palet::mavi600)));
    ilerlemeDuzeni->addWidget(ilerleme_);
    duzen->addSpacing(8);
    duzen->addWidget(ilerlemeYeri_);
    duzen->addSpacing(8);

    auto *kaydirma = dpxKaydirmaAlani(this);
    kaydirma->setObjectName(QStringLiteral("otoEtiketGovde"));
    // Made without a parent because the scroll area takes ownership in setWidget() below, once the
    // layout and its contents are in place.
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("govde"));
    auto *govdeDuzeni = dikey(govde, {0, 0, 0, 20}, 14);
    seritYeri_ = new QWidget(govde);
    dikey(seritYeri_, {}, 10);
    govdeDuzeni->addWidget(seritYeri_);
    buBilgisayarYeri_ = new QWidget;
    dikey(buBilgisayarYeri_, {}, 0);
    // The firm's settings and the template beside this computer's card (below it when narrow).
    auto *yan = new QWidget;
    auto *yanDuzeni = dikey(yan, {}, 14);
    // These two cards are created once and are given the controller; yenile() does not rebuild
    // them, unlike the four places it fills.
    yanDuzeni->addWidget(new FirmaAyarlariKarti(oturum, *d_, yan));
    yanDuzeni->addWidget(new SablonOzetKarti(oturum, *d_, yan));
    yanDuzeni->addStretch(1);
    // This computer's card stands at the top of its column, however tall the side is.
    auto *ana = new QWidget;
    auto *anaDuzeni = dikey(ana, {}, 0);
    anaDuzeni->addWidget(buBilgisayarYeri_);
    anaDuzeni->addStretch(1);
    govdeDuzeni->addWidget(new DpxIkiSutun(
        {.ana = ana, .yan = yan, .esik = 1100, .yanGenislik = 380, .dar = DpxIkiSutun::Dar::alta}, govde));
    bekleyenYeri_ = new QWidget(govde);
    dikey(bekleyenYeri_, {}, 0);
    govdeDuzeni->addWidget(bekleyenYeri_);
    gecmisYeri_ = new QWidget(govde);
    dikey(gecmisYeri_, {}, 0);
    govdeDuzeni->addWidget(gecmisYeri_);
    govdeDuzeni->addStretch(1);
    kaydirma->setWidget(govde);
    duzen->addWidget(kaydirma, 1);

    keF5(this, [this] { d_->tumunuTazele(); });

    zamanlayici_ = new QTimer(this);
    // The timer exists for the relative times, which grow older without any signal from the
    // controller.
    zamanlayici_->setInterval(15000);
    connect(zamanlayici_, &QTimer::timeout, this, &OtomatikEtiketEkrani::yenile);
    connect(d_, &OtoEtiketDenetleyici::degisti, this, &OtomatikEtiketEkrani::yenile);
    connect(&otoBaslatDurumu(oturum), &OtoBaslatDurumu::degisti, this, &OtomatikEtiketEkrani::yenile);
    // The printers are read before the first drawing and without a signal, so the explicit
    // yenile() below draws everything once.
    d_->yazicilariOku(false);
    yenile();
}

OtomatikEtiketEkrani::~OtomatikEtiketEkrani() = default;

void OtomatikEtiketEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Ticks are needed only while the screen can be seen. The controller's signals stay connected
    // when it is hidden, so changes of data still reach the cards.
    zamanlayici_->start();
    setFocus(Qt::OtherFocusReason);
}

void OtomatikEtiketEkrani::hideEvent(QHideEvent *olay) {
    QWidget::hideEvent(olay);
    zamanlayici_->stop();
}

void OtomatikEtiketEkrani::bolumKoy(QWidget *yer, const QString &imza,
                                    QWidget *(OtomatikEtiketEkrani::*kur)()) {
    // A matching text is not enough: a place without children is built again, which covers the
    // first drawing. Skipping the others keeps widgets the user may be pointing at from being
    // replaced at every tick.
    if (imzalar_.value(yer) == imza && !yer->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
        return;
    imzalar_.insert(yer, imza);
    keBolumuDegistir(yer, (this->*kur)());
}

void OtomatikEtiketEkrani::yenile() {
    ilerleme_->setVisible(d_->yukleniyor());
    const QDateTime simdi = d_->simdi();
    // The read number stands for the contents of the shared reads, the busy keys and the printers,
    // which the state text does not contain. One text serves all four places, so a change in any
    // read redraws them all.
    const QString imza = durumImzasi(d_->durum(), simdi) + u'\x1e' + QString::number(d_->okumaNesli());
    bolumKoy(seritYeri_, imza, &OtomatikEtiketEkrani::seritler);
    // The autostart switch is added for this card alone, so turning it leaves the other three
    // places as they are.
    bolumKoy(buBilgisayarYeri_, imza + QString::number(otoBaslatDurumu(oturum_).acikMi()),
             &OtomatikEtiketEkrani::buBilgisayarKarti);
    bolumKoy(bekleyenYeri_, imza, &OtomatikEtiketEkrani::bekleyenKarti);
    bolumKoy(gecmisYeri_, imza, &OtomatikEtiketEkrani::gecmisKarti);
}

namespace {

// A print queue's write for the row action: its printer's or the server's failure in words.
QCoro::Task<SatirYaniti> okeGonder(std::function<QCoro::Task<>()> eylem) {
    SatirYaniti y;
    try {
        QCoro::Task<> is = eylem();
        co_await std::move(is);
        // Reached only when the awaited work did not throw, so an answer is never marked as saved
        // with an error beside it.
        y.sonuc = SatirSonucu::kaydedildi;
    } catch (const YaziciHatasi &e) {
        y.hata = e.mesaj();
    } catch (...) {
        y.hata = baskiHataMetni(std::current_exception());
    }
    co_return y;
}

// Wraps a plain call as a task that is already finished, for the places where the row action
// expects a coroutine.
QCoro::Task<> okeYap(std::function<void()> is) {
    is();
    co_return;
}

} // namespace

// Runs an action under a busy key and shows its failure in a dialog. The parameters are taken by
// value since the caller's own may be gone by the time the wait ends.
QCoro::Task<> OtomatikEtiketEkrani::is(QString anahtar, std::function<QCoro::Task<>()> eylem,
                                       QString hataBasligi) {
    // A key already taken ends the call quietly, so a second click during a running action sends
    // nothing.
    if (!d_->al(anahtar))
        co_return;
    QPointer<OtomatikEtiketEkrani> ben(this);
    QString hata;
    try {
        co_await eylem();
    } catch (const YaziciHatasi &e) {
        hata = e.mesaj();
    } catch (...) {
        hata = baskiHataMetni(std::current_exception());
    }
    // If the screen is gone, its child controller is gone too, so there is no key to give back and
    // no window to show an error over.
    if (!ben)
        co_return;
    // Given back before the dialog opens: otherwise the buttons would stay busy until the user
    // closed the message.
    d_->birak(anahtar);
    if (!hata.isEmpty())
        co_await dpxHata(this, hataBasligi, hata);
}

void OtomatikEtiketEkrani::bildir(const QString &metin, const QString &alt) {
    // An action can end after the user has moved to another screen, and its notice is then
    // dropped.
    if (isVisible())
        dpxBildirim(this, metin, {.alt = alt});
}

// --- strips -------------------------------------------------------------------------------------

QWidget *OtomatikEtiketEkrani::seritler() {
    const OtomatikBaskiDurumu d = d_->durum();
    // The flag alone is not enough: without rows there would be nothing to look through, and the
    // strip would announce 0 orders.
    const bool birikmis = d.birikmisOnayBekliyor && !d.birikmis.isEmpty();
    // Errors are shown on the printer computer only, while the backlog strip does not depend on
    // which computer this is. With both present, the backlog stands above the error.
    const bool hata = d.buCihaz && d.hataVar();
    if (!birikmis && !hata)
        return nullptr;
    auto *w = new QWidget;
    auto *l = dikey(w, {}, 10);
    if (birikmis) {
        auto *s =
            new KeSerit({.ton = KeSeritIcerigi::Ton::amber,
                         .baslik = QString::number(d.birikmisSayisi()) +
                                   QStringLiteral(" eski siparişin etiketi onayınızı bekliyor"),
                         .govde = QStringLiteral("Otomatik yazdırma açılmadan önce gelen, etiketi basılmamış "
                                                 "siparişler. Yazdırmak ya da atlamak için gözden geçirin.")},
                        w);
        s->setObjectName(QStringLiteral("birikmisSeridi"));
        s->dugmeKoy(QStringLiteral("Gözden geçir"), [this] { birikmisOnayPenceresi(this, d_->hizmet()); });
        l->addWidget(s);
    }
    if (hata) {
        // The kind of error decides the title, the extra line about single tries and the retry
        // button; for other kinds the strip only informs.
        const bool yazici = d.hataTuru == BaskiHataTuru::yazici;
        QString govde = d.sonHata;
        if (d.sonHataZamani)
            govde += QStringLiteral(" · ") + keGorece(d.sonHataZamani, d_->simdi());
        if (yazici)
            govde += QStringLiteral("\nYazıcı düzelene kadar dakikada bir tek sipariş denenir.");
        auto *s = new KeSerit(
            {.ton = KeSeritIcerigi::Ton::kirmizi,
             .baslik = yazici ? QStringLiteral("Otomatik yazdırma yazıcı hatası nedeniyle bekliyor")
                              : QStringLiteral("Otomatik yazdırma şu an çalışamıyor"),
             .govde = govde},
            w);
        s->setObjectName(QStringLiteral("hataSeridi"));
        if (yazici)
            s->dugmeKoy(QStringLiteral("Şimdi yeniden dene"), [this] {
                d_->yazicilariOku(true);
                d_->hizmet().yaziciyiYenidenDene();
            });
        l->addWidget(s);
    }
    return w;
}

// --- pending ------------------------------------------------------------------------------------

QWidget *OtomatikEtiketEkrani::siparisTablosu(const QList<BekleyenSiparis> &siparisler) {
    auto *t = new DpxTablo(
        {DpxSutun::sabit(QStringLiteral("Kanal"), 130), DpxSutun::esnek(QStringLiteral("Sipariş No"), 2),
         DpxSutun::sabit(QStringLiteral("Tarih"), 130), DpxSutun::esnek(QStringLiteral("Alıcı"), 2),
         DpxSutun::esnek(QStringLiteral("Takip No"), 2)},
        720);
    QList<DpxSatir> satirlar;
    const auto tire = [](const QString &s) {
        return s.isEmpty() ? QStringLiteral("—") : s;
    };
    for (const BekleyenSiparis &s : siparisler)
        satirlar << DpxSatir{s.kanalAdi, DpxHucre::metin(s.siparisNo, {.agirlik = QFont::DemiBold}),
                             bsTarihSaat(s.tarih), tire(s.alici), tire(s.takipNo)};
    t->satirlariAyarla(satirlar);
    return t;
}

QWidget *OtomatikEtiketEkrani::bekleyenKarti() {
    // One copy serves the whole card, so the counts, the tables and the subtitle agree with each
    // other even though the source can change later.
    const BekleyenGorunumu g = d_->bekleyenler();
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("bekleyenler"));
    auto *l = dikey(govde, {16, 12, 16, 14}, 8);
    const auto yenileEylemi = [this] {
        d_->bekleyenleriYenile();
    };
    // Without a list there are two cases: a known error gets a row with a retry, and anything else
    // shows the spinner, including a read that has not yet begun to load.
    if (!g.listeVar) {
        if (!g.hata.isEmpty())
            l->addWidget(new KeHataSatiri(g.hata, yenileEylemi, govde));
        else
            l->addWidget(DpxDonenSimge::halka(govde), 0, Qt::AlignHCenter);
    } else {
        if (!g.aktif)
            l->addWidget(keBosSatir(
                QStringLiteral("Firma ayarında otomatik yazdırma kapalı: bekleyen listesi boş görünür."),
                govde));
        l->addWidget(keAltBaslik(
            QStringLiteral("Yeni siparişler"),
            keSayiMetni(g.toplamYeni, g.yeni.size()) + QStringLiteral(" · sormadan basılır"), {}, govde));
        l->addWidget(g.yeni.isEmpty()
                         ? keBosSatir(QStringLiteral("Basılmayı bekleyen yeni sipariş yok."), govde)
                         : siparisTablosu(g.yeni));
        QList<QWidget *> eylemler;
        if (!g.birikmis.isEmpty()) {
            // The button keeps its own copy of the rows, so the question counts the orders drawn
            // beside it and not those of a later reload.
            auto *atla = new DpxDugme({.etiket = QStringLiteral("Atla"), .eylem = [this, liste = g.birikmis] {
                                           birikmisAtla(liste);
                                       }});
            atla->setObjectName(QStringLiteral("atlaDugmesi"));
            atla->setEnabled(d_->atlanabilir());
            const qint64 toplam = g.toplamBirikmis;
            auto *yazdir = new DpxDugme(
                {.etiket = QStringLiteral("Hepsini yazdır"), .birincil = true, .eylem = [this, toplam] {
                     birikmisYazdir(toplam);
                 }});
            yazdir->setObjectName(QStringLiteral("hepsiniYazdirDugmesi"));
            // One answer gives both the enabled state and the tooltip, so a disabled button always
            // explains itself and an enabled one has an empty tooltip.
            const std::optional<QString> engel = d_->hepsiniYazdirEngeli();
            yazdir->setEnabled(!engel);
            yazdir->setToolTip(engel.value_or(QString()));
            eylemler << atla << yazdir;
        }
        l->addWidget(keAltBaslik(QStringLiteral("Birikmiş siparişler"),
                                 keSayiMetni(g.toplamBirikmis, g.birikmis.size()) +
                                     QStringLiteral(" · otomatik yazdırma açılmadan önce gelenler"),
                                 eylemler, govde));
        l->addWidget(g.birikmis.isEmpty()
                         ? keBosSatir(QStringLiteral("Onay bekleyen birikmiş sipariş yok."), govde)
                         : siparisTablosu(g.birikmis));
    }
    // Left empty until a list exists, since zeros during the load would read as a real result.
    const QString alt = g.listeVar
                            ? QStringLiteral("%1 yeni · %2 birikmiş").arg(g.toplamYeni).arg(g.toplamBirikmis)
                            : QString();
    return keKart(Ikon{0xf017}, QStringLiteral("Bekleyenler"), alt, yenileEylemi, govde);
}

QCoro::Task<> OtomatikEtiketEkrani::birikmisYazdir(qint64 adet) {
    // Tested here as well as on the button: the call ends without a question when the service
    // cannot print.
    if (!d_->durum().yazdirabilir)
        co_return;
    QPointer<OtomatikEtiketEkrani> ben(this);
    // The printer's name is read before the question and is used in its text only; an empty name
    // is replaced by a general wording.
    const QString yazici = d_->durum().yazici;
    DpxOnayAyari soru{
        .metin = QStringLiteral("Otomatik yazdırma açılmadan önce gelen basılmamış siparişlerin "
                                "etiketleri bu bilgisayardan basılacak."),
        .maddeler = {(yazici.isEmpty() ? QStringLiteral("Seçili yazıcı") : yazici) +
                         QStringLiteral(" yazıcısına sırayla gönderilir."),
                     QStringLiteral("Bu arada başka yerden basılan ya da durumu değişen sipariş atlanır.")}};
    const QString baslik = QString::number(adet) + QStringLiteral(" etiket yazdırılsın mı?");
    const bool evet = co_await dpxOnay(this, baslik, QStringLiteral("Hepsini yazdır"), soru);
    // The order matters: the guarded pointer is tested before isVisible() touches the screen. A
    // user who left while the question was open starts no printing.
    if (!evet || !ben || !isVisible())
        co_return;
    // The service gives back nothing to wait for, so the notice speaks of orders queued, not
    // printed, and repeats the count that the question named.
    d_->hizmet().birikmisiYazdir();
    bildir(QString::number(adet) + QStringLiteral(" etiket yazdırma sırasına alındı"));
}

QCoro::Task<> OtomatikEtiketEkrani::birikmisAtla(QList<BekleyenSiparis> siparisler) {
    if (siparisler.isEmpty())
        co_return;
    DpxOnayAyari soru{
        .metin = QStringLiteral("Bu siparişlerin etiketi otomatik basılmaz."),
        .maddeler = {QStringLiteral("Geçmiş bölümünde \"Tekrar dene\" ile geri alabilirsiniz.")},
        .tehlike = true};
    // The lambdas below hold these guarded pointers and not the bare screen, because they run
    // after the question and the send, when the screen may already be closed.
    const QPointer<OtomatikEtiketEkrani> ben(this);
    const QPointer<OtoEtiketDenetleyici> d = d_;
    // The key is the one atlanabilir() asks about. Taking it makes the controller signal a change,
    // the card is redrawn, and the skip button is disabled while the request runs.
    SatirEylemiAyari a{.anahtar = QStringLiteral("atla"),
                       .mesguller = d_->mesguller(),
                       .soruBasligi = QString::number(siparisler.size()) +
                                      QStringLiteral(" siparişin etiketi atlansın mı?"),
                       .soruDugmesi = QStringLiteral("Atla"),
                       .soru = std::move(soru),
                       .hataBasligi = QStringLiteral("Siparişler atlanamadı")};
    // The send and the notice are separate steps and the row's answer carries no count, so they
    // share this cell. It is held by shared ownership to outlive whichever step ends first; an
    // unset count is shown as 0.
    auto sayi = std::make_shared<std::optional<qint64>>();
    a.gonder = [d, siparisler, sayi] {
        return okeGonder([d, siparisler, sayi] { return keSayiyaYaz(d->atla(siparisler), sayi); });
    };
    a.bildir = [ben, sayi](QWidget *, QString, SatirYaniti) {
        return okeYap([ben, sayi] {
            if (ben)
                ben->bildir(QString::number(sayi->value_or(0)) + QStringLiteral(" sipariş atlandı"));
        });
    };
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    Q_UNUSED(s)
}

// --- history ------------------------------------------------------------------------------------

QWidget *OtomatikEtiketEkrani::gecmisKarti() {
    // The reference is used only while the card is built; what the buttons need later is copied
    // into them.
    const SaglayiciDurumu<QList<BaskiGecmisSatiri>> &g = d_->gecmis();
    auto *govde = new QWidget;
    govde->setObjectName(QStringLiteral("gecmis"));
    auto *l = dikey(govde, {16, 12, 16, 14}, 8);
    const auto yenileEylemi = [this] {
        d_->gecmisiYenile();
    };
    // A value comes before the loading and error states, so rows already read stay on show during
    // a reload. The error appears only with no value and no load running.
    if (!g.deger) {
        if (!g.yukleniyor && g.hata)
            l->addWidget(new KeHataSatiri(baskiHataMetni(g.hata), yenileEylemi, govde));
        else
            l->addWidget(DpxDonenSimge::halka(govde), 0, Qt::AlignHCenter);
    } else if (g.deger->isEmpty()) {
        l->addWidget(keBosSatir(QStringLiteral("Henüz otomatik basım kaydı yok."), govde));
    } else {
        auto *t = new DpxTablo(
            {DpxSutun::sabit(QStringLiteral("Kanal"), 120), DpxSutun::esnek(QStringLiteral("Sipariş No"), 2),
             DpxSutun::sabit(QStringLiteral("Durum"), 100), DpxSutun::esnek(QStringLiteral("Cihaz"), 2),
             DpxSutun::sabit(QStringLiteral("Deneme"), 64, true), DpxSutun::esnek(QStringLiteral("Hata"), 3),
             DpxSutun::sabit(QStringLiteral("Güncelleme"), 130), DpxSutun::sabit(QString(), 118)},
            980);
        t->setObjectName(QStringLiteral("gecmisTablosu"));
        QList<DpxSatir> satirlar;
        for (const BaskiGecmisSatiri &s : *g.deger) {
            DpxHucre hata =
                s.hata.isEmpty()
                    ? DpxHucre::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(Tema::Palet::gri400)})
                    : DpxHucre::parca({DpxParca::Metin{
                          .metin = s.hata,
                          .stil = {.renk = QColor::fromRgba(Tema::Palet::kirmizi600), .enFazlaSatir = 2},
                          .ipucu = s.hata}});
            DpxHucre eylem;
            if (d_->tekrarGosterilir(s)) {
                // The key is tested for each row, so one retry in progress leaves the buttons of
                // the other rows working. The busy row keeps its button but with an empty action,
                // so a click has nothing to run.
                const bool mesgul = d_->mesgul(OtoEtiketDenetleyici::tekrarAnahtari(s));
                eylem = DpxHucre::parca(
                    DpxParca::dugme({.etiket = QStringLiteral("Tekrar dene"),
                                     .eylem = mesgul ? std::function<void()>()
                                                     : std::function<void()>([this, s] { tekrarDene(s); }),
                                     .ic = {10, 5, 10, 5}}));
            }
            // The cells follow the order of the eight columns above; the last, with no title, is
            // for the button and stays empty on rows that cannot be retried.
            satirlar << DpxSatir{s.kanalAdi,
                                 DpxHucre::metin(s.siparisNo, {.agirlik = QFont::DemiBold}),
                                 DpxHucre::pill(keDurumPili(s.durum, s.kiraAktif)),
                                 s.cihaz.isEmpty() ? QStringLiteral("—") : s.cihaz,
                                 QString::number(s.deneme),
                                 hata,
                                 bsTarihSaat(s.guncelleme),
                                 eylem};
        }
        t->satirlariAyarla(satirlar);
        l->addWidget(t);
    }
    return keKart(Ikon{0xf1da}, QStringLiteral("Geçmiş"), QStringLiteral("son 100 otomatik basım"),
                  yenileEylemi, govde);
}

// Follows the same path as the skip: question, send under a busy key, notice. The row is taken by
// value because the history can be reloaded, and its list replaced, while the question is open.
QCoro::Task<> OtomatikEtiketEkrani::tekrarDene(BaskiGecmisSatiri satir) {
    const QPointer<OtomatikEtiketEkrani> ben(this);
    const QPointer<OtoEtiketDenetleyici> d = d_;
    SatirEylemiAyari a{
        .anahtar = OtoEtiketDenetleyici::tekrarAnahtari(satir),
        .mesguller = d_->mesguller(),
        .soruBasligi = QStringLiteral("Etiket yeniden denensin mi?"),
        .soruDugmesi = QStringLiteral("Tekrar dene"),
        .soru = {.metin = satir.kanalAdi + QStringLiteral(" · ") + satir.siparisNo +
                          QStringLiteral(" yeniden yazdırma sırasına alınır."),
                 .maddeler = {QStringLiteral(
                     "Sipariş hâlâ uygunsa (yeni, basılmamış, iptal değil) yazıcı bilgisayarda basılır.")}},
        .hataBasligi = QStringLiteral("Tekrar denenemedi")};
    a.gonder = [d, satir] {
        return okeGonder([d, satir] { return d->tekrar(satir); });
    };
    // The order number is copied on its own for the second line of the notice, which needs nothing
    // else from the row.
    const QString no = satir.siparisNo;
    a.bildir = [ben, no](QWidget *, QString, SatirYaniti) {
        return okeYap([ben, no] {
            if (ben)
                ben->bildir(QStringLiteral("Sipariş yeniden sıraya alındı"), no);
        });
    };
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    // The outcome needs no handling here: the error title and the notice were handed over with the
    // settings above.
    Q_UNUSED(s)
}

} // namespace tarvix
