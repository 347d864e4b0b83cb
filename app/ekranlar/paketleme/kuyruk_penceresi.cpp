/*
 * Shows the upload queue as a dialog of cards, with buttons to retry, to remove and to open the
 * video folder. The free functions turn an item or the whole view into texts and colours;
 * KuyrukSatiri builds one card from them, and KuyrukPenceresi stacks the cards. The uploader holds
 * the state: its degisti signal makes yenile read a new view and rebuild the list, and the buttons
 * call back into the uploader instead of changing a card. Removal first asks for consent in a
 * coroutine, so the window may be gone when the answer comes.
 */
#include "app/ekranlar/paketleme/kuyruk_penceresi.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/pk_tarama.h"
#include "app/ekranlar/paketleme/video_kuyrugu.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "app/kit/dpx_bar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

// Both the largest size and the size hint of the window, so it opens at this size where there is
// room and can only shrink.
constexpr int kGenislik = 760;
constexpr int kYukseklik = 640;

QLabel *griYazi(const QString &metin, QWidget *ust, qreal boy = 12) {
    auto *e = dpxDuzEtiket(metin, ust);
    e->setFont(dpxYazi(boy));
    e->setWordWrap(true);
    e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    return e;
}

// The button shows no text, so ipucu is what explains it; ad becomes the object name by which it
// can be found.
DpxDugme *simgeDugmesi(Ikon simge, const QString &ipucu, const char *ad, std::function<void()> eylem,
                       QWidget *ust) {
    auto *d =
        new DpxDugme({.simge = simge, .eylem = std::move(eylem), .ipucu = ipucu, .ic = {8, 6, 8, 6}}, ust);
    d->setObjectName(QLatin1String(ad));
    return d;
}

} // namespace

// bekliyor leaves the switch and takes the grey "Sırada" at the end, as would a value outside the
// enum. The colour is used for the film icon, the pill and the error text of a card alike.
KuyrukDurumGorunumu kuyrukDurumGorunumu(KuyrukDurumu d) {
    switch (d) {
    case KuyrukDurumu::kayitta:
        return {QStringLiteral("Kaydediliyor"), Tema::Palet::kirmizi600};
    case KuyrukDurumu::bekliyor:
        break;
    case KuyrukDurumu::yukleniyor:
        return {QStringLiteral("Yükleniyor"), Tema::Palet::mavi600};
    case KuyrukDurumu::hata:
        return {QStringLiteral("Hata — yeniden denenecek"), Tema::Palet::amber600};
    case KuyrukDurumu::kalici:
        return {QStringLiteral("Hata — elle deneyin"), Tema::Palet::kirmizi600};
    }
    return {QStringLiteral("Sırada"), Tema::Palet::gri500};
}

// Joins only the pieces that exist, so an empty one leaves no stray separator: order 1042, buyer
// Ali and sira 2 give "#1042 · Ali · parça 2". A first part carries no number. With neither order
// nor buyer, a first part has an empty title.
QString kuyrukSatirBasligi(const KuyrukOgesi &o) {
    QStringList p;
    if (!o.siparisNo.isEmpty())
        p << QStringLiteral("#") + gorunenAd(o.siparisNo);
    // Without its direction marks: an override in the name cannot turn the line around.
    if (!o.alici.isEmpty())
        p << gorunenAd(o.alici);
    if (o.sira > 1)
        p << QStringLiteral("parça %1").arg(o.sira);
    return p.join(QStringLiteral(" · "));
}

// The creation time and the sent and total sizes are always there; the other pieces follow only
// when they say something. A length below one second is left out.
QString kuyrukSatirAyrintisi(const KuyrukOgesi &o, bool baskaFirma) {
    QStringList p{kisaZaman(o.olusturma),
                  boyutMetni(o.gonderilen) + QStringLiteral(" / ") + boyutMetni(o.boyut)};
    if (o.sureSn >= 1)
        p << sureMetni(o.sureSn);
    if (!o.cozunurluk.isEmpty())
        p << o.cozunurluk;
    if (o.yarim)
        p << QStringLiteral("yarım kayıt");
    if (baskaFirma)
        p << QStringLiteral("başka firma — o firmanın oturumunda yüklenir");
    // Only hata is retried at a set time; for the other states a time left in the item is not
    // shown.
    if (o.durum == KuyrukDurumu::hata && o.sonrakiDeneme)
        p << QStringLiteral("sonraki deneme ") + kisaZaman(o.sonrakiDeneme);
    return p.join(QStringLiteral(" · "));
}

// The first sentence is always shown. A pause adds its reason, and an empty duraklatma adds none;
// the count of uploaded videos appears from 1 on.
QString kuyrukNotu(const KuyrukGorunumu &g) {
    QStringList p{
        QStringLiteral("Paket \"tamamlandı\" sayılır; video arka planda parça parça yüklenir ve sunucu "
                       "onaylayınca bu bilgisayardan silinir.")};
    if (g.duraklatma == QLatin1String("oturum"))
        p << QStringLiteral("Oturum kapalı: yeniden giriş yapılınca sürer.");
    if (g.duraklatma == QLatin1String("guncelleme"))
        p << QStringLiteral("Uygulama güncellenmeden yükleme yapılamıyor.");
    if (g.yuklenen > 0)
        p << QStringLiteral("Bu açılışta yüklenen: %1.").arg(g.yuklenen);
    return p.join(QLatin1Char(' '));
}

// A card is a snapshot of o and never updates itself; a change reaches the screen through new
// cards from yenile. tekrar and cikar are moved into their buttons, and dropped when the state
// shows no such button.
KuyrukSatiri::KuyrukSatiri(const KuyrukOgesi &o, bool aktif, bool baskaFirma, std::function<void()> tekrar,
                           std::function<void()> cikar, QWidget *ust)
    : QWidget(ust), baskaFirma_(baskaFirma) {
    // The id in the name keeps the cards apart, while the parts inside have the same names in each
    // card.
    setObjectName(QStringLiteral("satir_") + o.id);
    const KuyrukDurumGorunumu g = kuyrukDurumGorunumu(o.durum);
    auto *d = dpxDikeyDuzen(this, 6, {14, 10, 14, 10});
    auto *ilk = new QHBoxLayout;
    ilk->setSpacing(8);
    auto *film = new QLabel(ikon(0xF008), this);
    film->setFont(ikonYaziTipi(IkonStili::Dolu, 14));
    film->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(g.renk)));
    ilk->addWidget(film);
    auto *baslik = dpxDuzEtiket({}, this);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setFont(dpxYazi(13.5, QFont::Bold));
    baslik->setMinimumWidth(40);
    const QString metin = kuyrukSatirBasligi(o);
    baslik->setText(metin);
    baslik->setToolTip(metin);
    // Ignoring the text's own width keeps a long title from widening the card: the label takes the
    // room that is left, down to 40 pixels, and the tooltip holds the whole title.
    baslik->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ilk->addWidget(baslik, 1);
    auto *pill = new DpxPill(g.metin, QColor::fromRgba(Tema::saydam(g.renk, 0x14)), QColor::fromRgba(g.renk),
                             {}, this);
    pill->setObjectName(QStringLiteral("durum"));
    ilk->addWidget(pill);
    // A retry is offered only after a failure, and not for the item the uploader is working on.
    if (!aktif && (o.durum == KuyrukDurumu::hata || o.durum == KuyrukDurumu::kalici))
        ilk->addWidget(simgeDugmesi(Ikon{0xF2F9}, QStringLiteral("Şimdi tekrar dene"), "tekrar",
                                    std::move(tekrar), this));
    // Waiting and failed items can be removed, but not the active one, nor one the camera still
    // records, as removal deletes its file.
    if (!aktif && o.durum != KuyrukDurumu::kayitta)
        ilk->addWidget(simgeDugmesi(Ikon{0xF2ED}, QStringLiteral("Kuyruktan çıkar (yerel dosya silinir)"),
                                    "cikar", std::move(cikar), this));
    d->addLayout(ilk);
    // oran gives 0 to 1 and the bar gets it times 100, so half sent is 50. Only a lasting failure
    // is marked "err"; one that will be retried keeps the plain bar.
    d->addWidget(new DpxBar(o.oran() * 100,
                            o.durum == KuyrukDurumu::kalici ? QStringLiteral("err") : QString(), this));
    auto *ayrinti = griYazi(kuyrukSatirAyrintisi(o, baskaFirma), this);
    ayrinti->setObjectName(QStringLiteral("ayrinti"));
    d->addWidget(ayrinti);
    // While a new try is running, the error of the last one is hidden, though the item still holds
    // it.
    if (!o.sonHata.isEmpty() && o.durum != KuyrukDurumu::yukleniyor) {
        auto *h = dpxDuzEtiket(o.sonHata, this);
        h->setObjectName(QStringLiteral("sonHata"));
        h->setWordWrap(true);
        h->setFont(dpxYazi(12, QFont::DemiBold));
        h->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(g.renk)));
        d->addWidget(h);
    }
}

void KuyrukSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
    p.setBrush(QColor::fromRgba(baskaFirma_ ? Tema::Palet::gri50 : Tema::Palet::beyaz));
    // A pen one pixel wide is centred on its path, so the half pixel inset keeps the whole line
    // inside the widget and sharp on the straight edges.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

KuyrukPenceresi::KuyrukPenceresi(VideoYukleyici &yukleyici, QWidget *ust)
    : QWidget(ust), yukleyici_(yukleyici) {
    setObjectName(QStringLiteral("kuyrukPenceresi"));
    // Leaves the corners outside the rounded white panel see-through; paintEvent draws the panel
    // itself.
    setAttribute(Qt::WA_TranslucentBackground);
    setMaximumSize(kGenislik, kYukseklik);
    auto *d = dpxDikeyDuzen(this, 10, {22, 18, 22, 20});
    auto *ust_ = new QHBoxLayout;
    ust_->setSpacing(8);
    auto *simge = new QLabel(ikon(0xF0EE), this);
    simge->setFont(ikonYaziTipi(IkonStili::Dolu, 18));
    simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::mavi600)));
    ust_->addWidget(simge);
    auto *baslik = dpxDuzEtiket(QStringLiteral("Video yükleme kuyruğu"), this);
    baslik->setFont(dpxYazi(16, QFont::Bold));
    ust_->addWidget(baslik, 1);
    // Made without an action; yenile gives it one while there are failed items.
    tumunu_ = new DpxDugme({.etiket = QStringLiteral("Tümünü tekrar dene"), .simge = Ikon{0xF2F9}}, this);
    tumunu_->setObjectName(QStringLiteral("tumunuTekrar"));
    ust_->addWidget(tumunu_);
    auto *klasor = new DpxDugme(
        {.etiket = QStringLiteral("Klasör"),
         .simge = Ikon{0xF07B},
         .eylem = [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(yukleyici_.klasor())); },
         .ipucu = yukleyici_.klasor()},
        this);
    klasor->setObjectName(QStringLiteral("klasor"));
    ust_->addWidget(klasor);
    ust_->addWidget(simgeDugmesi(
        Ikon{0xF00D}, QStringLiteral("Kapat"), "kapat", [this] { dpxDiyalogKapat(this); }, this));
    d->addLayout(ust_);
    not_ = griYazi({}, this);
    not_->setObjectName(QStringLiteral("not"));
    d->addWidget(not_);
    kaydirma_ = dpxDikeyKaydirma(this);
    kaydirma_->setFocusPolicy(Qt::NoFocus);
    // The scroll area and the list inside it would otherwise paint their own background over the
    // white panel.
    kaydirma_->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    d->addWidget(kaydirma_, 1);
    // Connected once not_, tumunu_ and kaydirma_ exist, since yenile uses all three. Qt drops the
    // connection when the window is destroyed.
    connect(&yukleyici_, &VideoYukleyici::degisti, this, &KuyrukPenceresi::yenile);
    // A reader's code and its Enter never reach the window's buttons.
    new TaramaKapani(this);
    // The first fill; without it the window would stay empty until the queue next changes.
    yenile();
}

QSize KuyrukPenceresi::sizeHint() const {
    return {kGenislik, kYukseklik};
}

// Reads one view and builds the note, the retry button and the whole list from it, so they agree
// with each other. The cards are made anew each time, so nothing may keep a pointer to one across
// a refresh.
void KuyrukPenceresi::yenile() {
    const KuyrukGorunumu g = yukleyici_.gorunum();
    not_->setText(kuyrukNotu(g));
    tumunu_->setEnabled(g.hatali() > 0);
    // Called without an id, tekrarDene is meant for the whole queue; with nothing failed, the
    // button loses its action as well as being disabled.
    tumunu_->setEylem(g.hatali() > 0 ? std::function<void()>([this] { yukleyici_.tekrarDene(); })
                                     : std::function<void()>());
    QList<KuyrukOgesi> ogeler = g.ogeler;
    // Newest first. The sort works on a copy, so the uploader's order stays as it is, and being
    // stable it keeps items of the same time in queue order.
    std::stable_sort(ogeler.begin(), ogeler.end(),
                     [](const KuyrukOgesi &a, const KuyrukOgesi &b) { return a.olusturma > b.olusturma; });
    // Read before the list is replaced, because the old position goes with the old list; it is put
    // back at the end, so a refresh does not throw the reader to the top.
    const int kaydirmaYeri = kaydirma_->verticalScrollBar() ? kaydirma_->verticalScrollBar()->value() : 0;
    auto *liste = new QWidget;
    auto *ld = dpxDikeyDuzen(liste, 8);
    if (ogeler.isEmpty()) {
        auto *bos = new DpxBos(Ikon{0xF058}, QStringLiteral("Yüklenmeyi bekleyen video yok."), liste);
        bos->setObjectName(QStringLiteral("bos"));
        ld->addWidget(bos);
    }
    // Without a firm no card is marked as another firm's, since the comparison below needs a
    // value.
    const std::optional<qint64> firma = yukleyici_.firmaId();
    for (const KuyrukOgesi &o : ogeler) {
        const QString id = o.id;
        // The callbacks outlive this loop, so they hold a copy of the id instead of a reference to
        // o. ben turns null when the window is destroyed, and a late call then does nothing.
        QPointer<KuyrukPenceresi> ben(this);
        ld->addWidget(new KuyrukSatiri(
            o, g.aktifId == o.id, firma && o.firmaId != *firma,
            [ben, id] {
                if (ben)
                    ben->yukleyici_.tekrarDene(id);
            },
            [ben, id] {
                if (ben)
                    ben->cikarSor(id);
            },
            liste));
    }
    // Takes up the spare height, so a few cards stay together at the top instead of spreading out.
    ld->addStretch(1);
    kaydirma_->setWidget(liste); // the old list goes with it
    kaydirma_->verticalScrollBar()->setValue(kaydirmaYeri);
}

// id is taken by value because the coroutine is suspended while the question is open; a reference
// to the caller's string could be dead by then.
QCoro::Task<> KuyrukPenceresi::cikarSor(QString id) {
    QPointer<KuyrukPenceresi> ben(this);
    DpxOnayAyari ayar;
    ayar.metin = QStringLiteral("Video bu bilgisayardan SİLİNİR ve sunucuya yüklenmez. Geri alınamaz.");
    ayar.tehlike = true;
    const bool evet = co_await dpxOnay(this, QStringLiteral("Video kuyruktan çıkarılsın mı?"),
                                       QStringLiteral("Çıkar ve sil"), ayar);
    // ben is tested first: the window may have been closed during the question, and then no member
    // may be touched. A refusal ends here too, with the item and its file left alone.
    if (!ben || !evet)
        co_return;
    co_await ben->yukleyici_.cikar(id);
}

// Fills the panel without an outline, so unlike the cards it needs no half pixel inset.
void KuyrukPenceresi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
    p.drawRoundedRect(QRectF(rect()), 16, 16);
}

// The window keeps a reference to yukleyici, not a copy, so the uploader must outlive it.
QCoro::Task<> kuyrukPenceresiniAc(QWidget *baglam, VideoYukleyici &yukleyici) {
    co_await dpxDiyalogAc(baglam, new KuyrukPenceresi(yukleyici));
}

// For callers that have only the session: the uploader comes from its video queue provider, and
// the window is then the same as above.
QCoro::Task<> kuyrukPenceresiniAc(QWidget *baglam, Kapsayici &oturum) {
    co_await dpxDiyalogAc(baglam, new KuyrukPenceresi(videoKuyruguProvider(oturum).yukleyici()));
}

} // namespace tarvix
