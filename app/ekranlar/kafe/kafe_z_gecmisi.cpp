/*
 * Shows the stored Z closings as a list beside the detail of the chosen one, which can be
 * reprinted or posted to Kasa & Banka. The state lives in KafeZGecmisi and its paged list; a
 * change of it ends in kur, which empties the layout and builds the widgets anew. sec loads a
 * detail and finansIsle posts one; both wait for the client and test a QPointer before they touch
 * members again. The arrival of a first page chooses its first closing, which in turn loads the
 * detail.
 */
#include "app/ekranlar/kafe/kafe_z_gecmisi.h"

#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kafe_z_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_gecis.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/kit/dpx_daha_yukle.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

// Named, not anonymous: the unity build joins this file with others.
namespace zgecmis {

constexpr Ikon kYazici{0xF02F};
constexpr Ikon kPara{0xF51E};
constexpr Ikon kFis{0xF543};
constexpr Ikon kYuzde{0x25};
constexpr Ikon kKisiler{0xF0C0};
constexpr Ikon kBanka{0xF19C};
constexpr Ikon kGecmis{0xF1DA};

// As a free coroutine it holds the id in its own frame, independent of the lambda in finansIsle
// that starts it.
QCoro::Task<KafeFinansDurumu> finansYaz(KafeZIstemci *istemci, qint64 id, QString istekId) {
    co_return co_await istemci->finansIsle(id, std::move(istekId));
}

QCoro::Task<KafeZSayfasi> kapanislariOku(KafeZIstemci *istemci, qint64 sayfa) {
    co_return co_await istemci->kapanislar(sayfa);
}

// A stored closing in the list: number and net, the time line, the difference and finance badges.
class KayitKarti : public KfUzerindeDugme {
public:
    // k is read only while the card is built and no reference to it is kept, so the list may
    // replace its records afterwards.
    KayitKarti(const KafeZKaydi &k, bool secili, std::function<void()> sec)
        : secili_(secili), gecis_(new KfRenkGecisi(this)) {
        setObjectName(QStringLiteral("kafe-z-gecmis-") + QString::number(k.id));
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, [sec = std::move(sec)] { sec(); });
        auto *d = dpxDikeyDuzen(this, 4, {12, 10, 12, 10});
        auto *ust = new QHBoxLayout;
        ust->addWidget(new KfYazi(k.zNo, dpxYazi(14, QFont::Bold), kfRenk(KfPalet::murekkep)), 1);
        ust->addWidget(
            new KfYazi(kfPara(k.netSatis()), dpxYazi(14, QFont::DemiBold), kfRenk(KfPalet::murekkep)));
        d->addLayout(ust);
        QStringList alt{kafeZTarih(k.kapanis), QString::number(k.adisyonAdedi) + QStringLiteral(" adisyon")};
        // The name is joined only when there is one, which leaves no separator dangling after the
        // "adisyon" count.
        if (!k.kapatan.isEmpty())
            alt << k.kapatan;
        d->addWidget(new KfYazi(alt.join(QStringLiteral(" · ")), dpxYazi(12), kfRenk(KfPalet::soluk)));
        auto *rozetler = new QHBoxLayout;
        rozetler->setSpacing(6);
        rozetler->addWidget(
            new KfRozet({.metin = kafeFarkMetni(k.fark), .ton = kafeFarkTonu(k.fark), .nokta = true}));
        rozetler->addWidget(new KfRozet({.metin = KafeZGecmisi::finansEtiketi(k.finansDurum),
                                         .ton = KafeZGecmisi::finansTonu(k.finansDurum)}));
        rozetler->addStretch(1);
        d->addLayout(rozetler);
        // Sets the first colours. Inside the constructor the call resolves to this class's own
        // override, and gecis_ exists by now.
        durumuUygula();
    }

protected:
    // A chosen card keeps its colours under the pointer; only the others look at uzerinde().
    void durumuUygula() override {
        if (secili_)
            gecis_->git({kfRenk(kfTonMarka.zemin), kfRenk(kfTonMarka.on), kfRenk(kfTonMarka.on)});
        else
            gecis_->git({kfRenk(uzerinde() ? KfPalet::zemin : KfPalet::beyaz), kfRenk(KfPalet::murekkep),
                         kfRenk(kfTonNotr.kenar)});
    }
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        const qreal k = secili_ ? 1.5 : 1.0;
        ressam.setPen(QPen(gecis_->simdi().kenar, k));
        ressam.setBrush(gecis_->simdi().zemin);
        // The pen is centred on the outline, so the rectangle shrinks by half the pen width: 0.75
        // on each side at 1.5. Without this the widget's edge would cut the stroke.
        ressam.drawRoundedRect(QRectF(rect()).adjusted(k / 2, k / 2, -k / 2, -k / 2), 12, 12);
    }

private:
    bool secili_;
    KfRenkGecisi *gecis_;
};

// A small figure tile of the detail.
QWidget *kucukKpi(const QString &baslik, const QString &deger, KfTon ton, const QString &anahtar = {}) {
    // Borrows the coloured frame of ZBant with an empty text. The band's own labels are hidden
    // before the title and value are added, so that the search cannot catch the new ones.
    auto *w = new kafe::ZBant(QString(), ton);
    for (QLabel *bos : w->findChildren<QLabel *>())
        bos->hide();
    // Depends on ZBant using a QVBoxLayout: the cast gives null for any other kind of layout.
    auto *d = qobject_cast<QVBoxLayout *>(w->layout());
    d->addWidget(new KfYazi(kafeDuzBuyukHarf(baslik), dpxYazi(11, QFont::Bold), kfRenk(ton.on)));
    auto *v = new KfYazi(deger, dpxYazi(17, QFont::Bold), kfRenk(KfPalet::murekkep));
    v->setObjectName(QStringLiteral("kafe-z-kpi-deger"));
    d->addWidget(v);
    if (!anahtar.isEmpty())
        w->setObjectName(anahtar);
    return w;
}

// ton is an output and must not be null; every path sets it. A status without a label of its own
// is shown as it came: "kismi" keeps that text with the warning tone, and an unknown word gets the
// neutral tone.
QString kayitDurumEtiketi(const QString &durum, KfTon *ton) {
    if (durum == u"islendi") {
        *ton = kfTonBasari;
        return QStringLiteral("İşlendi");
    }
    if (durum == u"eslesme_yok") {
        *ton = kfTonUyari;
        return QStringLiteral("Eşleme yok");
    }
    if (durum == u"hata") {
        *ton = kfTonTehlike;
        return QStringLiteral("Hata");
    }
    *ton = durum == u"kismi" ? kfTonUyari : kfTonNotr;
    return durum;
}

} // namespace zgecmis

using namespace zgecmis;

// Each label has the form "Kasa & Banka: ...", and detayGorunumu cuts out the part after ": " for
// its warning band, so a change of separator must be made there as well. An empty or unknown
// status reads "kayıt yok".
QString KafeZGecmisi::finansEtiketi(const QString &durum) {
    if (durum == u"islendi")
        return QStringLiteral("Kasa & Banka: işlendi");
    if (durum == u"kismi")
        return QStringLiteral("Kasa & Banka: kısmi");
    if (durum == u"eslesme_yok")
        return QStringLiteral("Kasa & Banka: eşleme yok");
    if (durum == u"hata")
        return QStringLiteral("Kasa & Banka: hata");
    return QStringLiteral("Kasa & Banka: kayıt yok");
}

// Goes with finansEtiketi: a status that falls through to "kayıt yok" there gets the neutral tone
// here.
KfTon KafeZGecmisi::finansTonu(const QString &durum) {
    if (durum == u"islendi")
        return kfTonBasari;
    if (durum == u"kismi" || durum == u"eslesme_yok")
        return kfTonUyari;
    if (durum == u"hata")
        return kfTonTehlike;
    return kfTonNotr;
}

// The loader captures the client by pointer, so the client must outlive the list. Only the page
// number is passed on; the loader's first argument goes unused.
KafeZGecmisListesi::KafeZGecmisListesi(KafeZIstemci &istemci, std::function<void()> ilkGeldi, QObject *ust)
    : SayfaliListe([i = &istemci](int, int sayfa) { return kapanislariOku(i, sayfa); }, 0, ust),
      ilkGeldi_(std::move(ilkGeldi)) {}

QList<qint64> KafeZGecmisListesi::kimlikler(const KafeZSayfasi &p) const {
    QList<qint64> l;
    for (const KafeZKaydi &k : p.kayitlar)
        l << k.id;
    return l;
}

// Pages can overlap: a closing made between two reads pushes the older ones back by one place.
// With 9, 8, 7 shown and a next page of 7, 6, 5, only 6 and 5 are appended. Page number and total
// come from the newer answer.
void KafeZGecmisListesi::ekle(KafeZSayfasi &gosterilen, KafeZSayfasi &&yeni) const {
    const QList<qint64> olan = kimlikler(gosterilen);
    for (KafeZKaydi &k : yeni.kayitlar)
        if (!olan.contains(k.id))
            gosterilen.kayitlar.append(std::move(k));
    gosterilen.sayfa = yeni.sayfa;
    gosterilen.toplam = yeni.toplam;
}

void KafeZGecmisListesi::ilkSayfaGeldi() {
    if (ilkGeldi_)
        ilkGeldi_();
}

KafeZGecmisi::KafeZGecmisi(Ortam ortam, QWidget *ust) : QWidget(ust), o_(std::move(ortam)) {
    yer_ = dpxDikeyDuzen(this);
    QPointer<KafeZGecmisi> ben(this);
    // The first closing is chosen as each first page comes, after the list has drawn it.
    liste_ = new KafeZGecmisListesi(
        o_.istemci,
        [ben] {
            // The widget is the context of the queued call, so the call is dropped if the widget
            // goes first. The rows are tested inside it, at the time it runs, and not when it is
            // queued.
            QMetaObject::invokeMethod(
                ben.data(),
                [ben] {
                    if (ben && !ben->kayitlar().isEmpty())
                        ben->sec(ben->kayitlar().first().id);
                },
                Qt::QueuedConnection);
        },
        this);
    // Connected before the load starts, so that no change it signals is missed.
    connect(liste_, &SayfaliListeTemeli::degisti, this, &KafeZGecmisi::kur);
    liste_->yukle();
}

// Returns a reference, hence the static empty list for the time before any page has come. Do not
// hold the result across a load, which can change or replace the page behind it.
const QList<KafeZKaydi> &KafeZGecmisi::kayitlar() const {
    static const QList<KafeZKaydi> yok;
    return liste_->sonSayfa() ? liste_->sonSayfa()->kayitlar : yok;
}

// With devam the next page is only started and the task ends without waiting for it; otherwise the
// task ends when oku has finished.
QCoro::Task<> KafeZGecmisi::yukle(bool devam) {
    if (devam) {
        liste_->dahaYukle();
        co_return;
    }
    co_await liste_->oku(0);
}

// The choice is recorded and drawn as loading before the request goes out, so the card is marked
// at once. detay_ keeps the former closing until the answer arrives; detayGorunumu hides it by
// testing detayYukleniyor_ first. Choosing the same closing again reads it again.
QCoro::Task<> KafeZGecmisi::sec(qint64 id) {
    seciliId_ = id;
    detayYukleniyor_ = true;
    detayHatasi_.reset();
    finansMesaji_.clear();
    kur();
    QPointer<KafeZGecmisi> ben(this);
    KafeZIstemci *istemci = &o_.istemci;
    QCoro::Task<IstekYaniti<KafeZDetayi>> gorev = yanitiBekle(istemci->detay(id));
    auto [d, hata] = co_await std::move(gorev);
    // Another closing chosen meanwhile: this answer is of no use.
    if (!ben || seciliId_ != id)
        co_return;
    detayYukleniyor_ = false;
    if (d)
        detay_ = std::move(d);
    else {
        // The former detail is dropped on failure, so that its figures cannot stand under the
        // newly chosen id.
        detay_.reset();
        detayHatasi_ = KafeHata::den(hata);
    }
    kur();
}

// One posting at a time: isleniyor_ turns further calls away until the answer is in, and makes the
// buttons show as busy.
QCoro::Task<> KafeZGecmisi::finansIsle() {
    if (isleniyor_ || !detay_)
        co_return;
    isleniyor_ = true;
    finansMesaji_.clear();
    kur();
    QPointer<KafeZGecmisi> ben(this);
    KafeZIstemci *istemci = &o_.istemci;
    // The id is copied now, because another closing may be chosen while the posting runs.
    const qint64 id = detay_->kayit.id;
    // The request id comes from kafeYaz. The lambda captures the client pointer and the closing's
    // id but not this, so it does not depend on the widget.
    std::function<QCoro::Task<KafeFinansDurumu>(QString)> yazma = [istemci, id](QString istekId) {
        return finansYaz(istemci, id, std::move(istekId));
    };
    const std::optional<QString> yok;
    const std::chrono::milliseconds gecikme = o_.gecikme;
    QCoro::Task<IstekYaniti<KafeFinansDurumu>> gorev =
        yanitiBekle(kafeYaz<KafeFinansDurumu>(yazma, yok, gecikme));
    auto [f, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    isleniyor_ = false;
    if (f) {
        // The detail takes the result only if it still shows the posted closing, while the list
        // row is found by id in any case. If 12 was posted and 15 is now loaded, row 12 gets its
        // new badge and the detail of 15 stays as it is.
        if (detay_ && detay_->kayit.id == id)
            detay_ = detay_->finansla(*f);
        const QString durum = f->durum;
        liste_->satirlariGuncelle([id, durum](KafeZSayfasi &s) {
            for (KafeZKaydi &k : s.kayitlar)
                if (k.id == id)
                    k = k.finansla(durum);
        });
        // A posting that went through can still carry a warning, which then replaces the success
        // text and turns the band to the warning tone.
        finansUyarisi_ = !f->uyari.isEmpty();
        finansMesaji_ = finansUyarisi_ ? f->uyari : QStringLiteral("Z özeti Kasa & Banka'ya işlendi.");
    } else {
        finansUyarisi_ = true;
        finansMesaji_ = kfHataMetni(hata);
    }
    kur();
}

// The receipt is built from the detail already loaded, without another request. Nothing happens
// until a detail is there and both callbacks are given.
QCoro::Task<> KafeZGecmisi::yenidenBas() {
    if (!detay_ || !o_.yenidenBasim || !o_.fisBas)
        co_return;
    KasaFis fis = o_.yenidenBasim(*detay_);
    const QString basari = QStringLiteral("Z fişi yeniden basıldı.");
    co_await o_.fisBas(this, std::move(fis), basari);
}

// Draws exactly one state, tested in this order: loading, error, no closings, then list and detail
// side by side. Pointers to child widgets do not survive a call, so whatever must last belongs in
// members.
void KafeZGecmisi::kur() {
    kafe::bosalt(yer_);
    if (liste_->yukleniyor()) {
        yer_->addWidget(new KfYukleniyor(QStringLiteral("Z kapanışları okunuyor…")));
        return;
    }
    QPointer<KafeZGecmisi> ben(this);
    if (const std::exception_ptr h = liste_->hata()) {
        yer_->addWidget(kafeDurumKarti(KafeHata::den(h), [ben] {
            if (ben)
                ben->yukle();
        }));
        return;
    }
    if (kayitlar().isEmpty()) {
        auto *bos = new KfBos(
            {.simge = kGecmis,
             .baslik = QStringLiteral("Henüz Kafe Z kapanışı yok"),
             .aciklama = QStringLiteral("Gün sonu (Z) kapatıldıkça burada listelenir; buradan yeniden "
                                        "basılır.")});
        bos->setObjectName(QStringLiteral("kafe-z-gecmis-bos"));
        yer_->addWidget(bos);
        return;
    }
    auto *w = new QWidget;
    auto *h = dpxYatayDuzen(w, 0);
    QWidget *l = liste();
    // The width is read at the moment of building: a view of 1000 gives the list 340, one of 800
    // gives it 290.
    l->setFixedWidth(width() >= 900 ? 340 : 290);
    h->addWidget(l);
    auto *ayrac = new QWidget;
    ayrac->setFixedWidth(1);
    // A plain QWidget fills itself with the palette's Window colour only when this is on; without
    // it the dividing line would not show.
    ayrac->setAutoFillBackground(true);
    QPalette p = ayrac->palette();
    p.setColor(QPalette::Window, kfRenk(KfPalet::cizgi));
    ayrac->setPalette(p);
    h->addWidget(ayrac);
    h->addWidget(detayGorunumu(), 1);
    yer_->addWidget(w);
}

QWidget *KafeZGecmisi::liste() {
    auto *ic = new QWidget;
    ic->setObjectName(QStringLiteral("kafe-z-gecmis-liste"));
    auto *d = dpxDikeyDuzen(ic, 8, {0, 0, 12, 0});
    // The total can exceed the rows loaded so far, so it is preferred: a total of 57 with 20 rows
    // reads "57 KAPANIŞ". A total below 1 falls back to the rows, giving "20 KAPANIŞ".
    const qint64 sayi = toplam() >= 1 ? toplam() : kayitlar().size();
    auto *baslik = new KfYazi(QString::number(sayi) + QStringLiteral(" KAPANIŞ"), dpxYazi(11.5, QFont::Bold),
                              kfRenk(KfPalet::silik));
    baslik->setObjectName(QStringLiteral("kafe-z-gecmis-baslik"));
    d->addWidget(baslik);
    QPointer<KafeZGecmisi> ben(this);
    for (const KafeZKaydi &k : kayitlar()) {
        const qint64 id = k.id;
        // seciliId_ is optional and, while empty, equals no id, so no card is marked before the
        // first choice. The click handler gets the id and the QPointer, not the record.
        d->addWidget(new KayitKarti(k, seciliId_ == id, kfBagli(ben, &KafeZGecmisi::sec, id)));
    }
    auto *daha = new DpxDahaYukle(ic);
    daha->setObjectName(QStringLiteral("kafe-z-gecmis-daha"));
    daha->ayarla(dahaGorunumu(
        *liste_, [](std::exception_ptr h) { return KafeHata::den(h).mesaj(); },
        [] { return QStringLiteral("Daha eski kapanışlar"); }));
    d->addWidget(daha);
    d->addStretch(1);
    return kafe::kaydirilan(ic);
}

// The order of the tests matters: during a load detay_ may still hold the former closing, so
// loading is tested first.
QWidget *KafeZGecmisi::detayGorunumu() {
    QPointer<KafeZGecmisi> ben(this);
    if (detayYukleniyor_)
        return new KfYukleniyor(QStringLiteral("Z ayrıntısı okunuyor…"));
    if (detayHatasi_) {
        // The retry asks for the same closing again. detayHatasi_ is set only in sec, after
        // seciliId_, so the 0 is a mere fallback.
        const qint64 id = seciliId_.value_or(0);
        return new KfHataDurumu(QStringLiteral("Yüklenemedi"), detayHatasi_->mesaj(),
                                kfBagli(ben, &KafeZGecmisi::sec, id));
    }
    // An empty widget still fills the right-hand column, which keeps the list at its place.
    if (!detay_)
        return new QWidget;
    // dt and k refer into detay_ and hold only during this build. Handlers made below must not
    // capture them, as the next answer replaces the detail; they go through ben instead.
    const KafeZDetayi &dt = *detay_;
    const KafeZKaydi &k = dt.kayit;
    auto *ic = new QWidget;
    ic->setObjectName(QStringLiteral("kafe-z-detay-") + QString::number(k.id));
    auto *d = dpxDikeyDuzen(ic, 14, {16, 0, 4, 0});
    // Posting needs both something left to post and the cashier or manager right. The warning band
    // below tests only the first, so a user without the right sees the band but no button.
    const bool isleyebilir = dt.finans.islenebilir() && (o_.yetki.kasiyer || o_.yetki.yonetici);
    // Used twice, in the head and in the finance section. Both buttons read isleniyor_ and so turn
    // busy together; the object name tells them apart.
    const auto isleDugmesi = [this, ben](const char *anahtar) {
        auto *b = new KfDugme({.etiket = QStringLiteral("Kasa & Banka'ya işle"),
                               .simge = kBanka,
                               .eylem = kfBagli(ben, &KafeZGecmisi::finansIsle),
                               .mesgul = isleniyor_});
        b->setObjectName(QString::fromLatin1(anahtar));
        return b;
    };
    // Head.
    auto *bas = new QHBoxLayout;
    auto *yazilar = new QVBoxLayout;
    yazilar->addWidget(kfEtiket(k.zNo, dpxYazi(22, QFont::Bold), KfPalet::murekkep));
    // The detail's own start comes first, and the record's opening time stands in when it is
    // empty. The arrow is left out only when both the start and the closing time are empty.
    const QString bas2 = !dt.baslangic.isEmpty() ? dt.baslangic : k.acilis;
    QStringList alt;
    alt << (bas2.isEmpty() && k.kapanis.isEmpty()
                ? kafeZTarih(k.kapanis)
                : kafeZTarih(bas2) + QStringLiteral(" → ") + kafeZTarih(k.kapanis));
    if (!dt.kapatan.isEmpty())
        alt << QStringLiteral("Kapatan ") + dt.kapatan;
    yazilar->addWidget(kfEtiket(alt.join(QStringLiteral(" · ")), dpxYazi(13), KfPalet::soluk));
    bas->addLayout(yazilar, 1);
    if (isleyebilir)
        bas->addWidget(isleDugmesi("kafe-z-finans-isle-ust"), 0, Qt::AlignTop);
    // Without yenidenBasim the button stays in place with an empty action. Both branches are
    // spelled as std::function because the conditional operator needs a common type.
    auto *yeniden =
        new KfDugme({.etiket = QStringLiteral("Yeniden bas"),
                     .simge = kYazici,
                     .eylem = o_.yenidenBasim ? std::function<void()>(kfBagli(ben, &KafeZGecmisi::yenidenBas))
                                              : std::function<void()>(),
                     .tur = KfDugmeTuru::ikincil});
    yeniden->setObjectName(QStringLiteral("kafe-z-yeniden-bas"));
    bas->addWidget(yeniden, 0, Qt::AlignTop);
    d->addLayout(bas);
    if (dt.finans.islenebilir()) {
        QString metin = dt.finans.uyari;
        if (metin.isEmpty()) {
            const QString rozet = finansEtiketi(dt.finans.durum);
            // Keeps what follows the two characters ": ", so "Kasa & Banka: kısmi" ends the
            // sentence with "(kısmi).".
            metin = QStringLiteral("Bu Z'nin bazı kalemleri Kasa & Banka'ya aktarılmadı (") +
                    rozet.mid(rozet.indexOf(QStringLiteral(": ")) + 2) + QStringLiteral(").");
        }
        d->addWidget(new kafe::ZBant(metin, kfTonUyari));
    }
    // Figures.
    auto *kpi = new QWidget;
    auto *kg = new QGridLayout(kpi);
    kg->setContentsMargins(0, 0, 0, 0);
    kg->setSpacing(10);
    const QList<QWidget *> kutular{
        kucukKpi(QStringLiteral("Net satış"), kfPara(k.netSatis()), kfTonBasari),
        kucukKpi(QStringLiteral("Adisyon"), QString::number(k.adisyonAdedi), kfTonMarka),
        kucukKpi(QStringLiteral("Beklenen nakit"), kfPara(k.beklenenNakit), kfTonUyari),
        kucukKpi(QStringLiteral("Sayılan nakit"), kfPara(k.sayilanNakit), kfTonBilgi),
        kucukKpi(QStringLiteral("Fark"), kfPara(k.fark), kafeFarkTonu(k.fark),
                 QStringLiteral("kafe-z-gecmis-fark"))};
    // From a width of 1000 up (1000 - 360 = 640) the five tiles share one row. Below that they go
    // in pairs: index 3 lands in row 1, column 1, and index 4 stands alone in row 2.
    const bool genis = width() - 360 >= 640;
    for (int i = 0; i < kutular.size(); ++i)
        kg->addWidget(kutular[i], genis ? 0 : i / 2, genis ? i : i % 2);
    d->addWidget(kpi);
    // Methods.
    QWidget *yontem = nullptr;
    // The full table needs the detailed summary with its methods. Otherwise the record's own
    // method amounts fill a table of two columns, and with none of those it reads "Tahsilat yok.".
    if (dt.yukVar() && !dt.ozet.yontemler.isEmpty()) {
        yontem = kafeYontemTablosu(dt.ozet);
    } else {
        QList<QStringList> satirlar;
        for (const KafeTutarSatiri &t : k.yontemler)
            satirlar << QStringList{t.etiket, ksSayi(t.tutar) + QStringLiteral(" ₺")};
        yontem = new KafeZTablo({QStringLiteral("Yöntem"), QStringLiteral("Net")}, satirlar, std::nullopt,
                                QStringLiteral("Tahsilat yok."));
    }
    d->addWidget(new KafeZBolum(QStringLiteral("Ödeme kırılımı"), kPara, {}, yontem));
    // These sections draw on the detailed summary, so they appear only with it; the VAT and
    // cashier tables are also left out when they have no rows.
    if (dt.yukVar()) {
        d->addWidget(
            new KafeZBolum(QStringLiteral("Satış özeti"), kFis, {}, kafeZSatirlari(kafeSatisOzeti(dt.ozet))));
        if (!dt.ozet.kdvSatirlari.isEmpty())
            d->addWidget(new KafeZBolum(QStringLiteral("KDV dökümü"), kYuzde, {}, kafeKdvTablosu(dt.ozet)));
        if (!dt.ozet.kullanicilar.isEmpty())
            d->addWidget(
                new KafeZBolum(QStringLiteral("Kasiyerler"), kKisiler, {}, kafeKullaniciTablosu(dt.ozet)));
    }
    if (!dt.not_.isEmpty())
        d->addWidget(new kafe::ZBant(QStringLiteral("Not: ") + dt.not_, kfTonNotr));
    // Finance.
    auto *fin = new QWidget;
    auto *fd = dpxDikeyDuzen(fin, 8);
    if (dt.finans.kayitlar.isEmpty())
        fd->addWidget(kfEtiket(QStringLiteral("Aktarılacak kalem yok."), dpxYazi(13), KfPalet::silik));
    for (const KafeFinansKaydi &f : dt.finans.kayitlar) {
        auto *satir = new QWidget;
        auto *sh = dpxYatayDuzen(satir);
        auto *sol = new QVBoxLayout;
        sol->addWidget(new KfYazi(f.kalemEtiketi(), dpxYazi(13.5), kfRenk(KfPalet::murekkep)));
        if (!f.mesaj.isEmpty())
            sol->addWidget(kfEtiket(f.mesaj, dpxYazi(12), KfPalet::tehlike));
        sh->addLayout(sol, 1);
        // Amounts going out are shown negative: 250 with "cikis" appears as -250.
        sh->addWidget(new KfYazi(kfPara(f.yon == u"cikis" ? -f.tutar : f.tutar),
                                 dpxYazi(13.5, QFont::DemiBold), kfRenk(KfPalet::murekkep)));
        KfTon ton = kfTonNotr;
        const QString etiket = kayitDurumEtiketi(f.durum, &ton);
        sh->addWidget(new KfRozet({.metin = etiket, .ton = ton}));
        fd->addWidget(satir);
    }
    // Holds the outcome of the last finansIsle; sec clears the text when a closing is chosen.
    if (!finansMesaji_.isEmpty()) {
        auto *b = new kafe::ZBant(finansMesaji_, finansUyarisi_ ? kfTonUyari : kfTonBasari);
        b->setObjectName(QStringLiteral("kafe-z-finans-mesaj"));
        fd->addWidget(b);
    }
    if (isleyebilir) {
        fd->addWidget(isleDugmesi("kafe-z-finans-isle"), 0, Qt::AlignLeft);
        fd->addWidget(kfEtiket(
            QStringLiteral("Eşleme sonradan yapıldıysa eksik kalemler işlenir; işlenmiş kalem ikinci "
                           "kez yazılmaz."),
            dpxYazi(12), KfPalet::silik));
    }
    // The badge gives the status of the posting as a whole, while each row above carries its own.
    auto *finRozet =
        new KfRozet({.metin = finansEtiketi(dt.finans.durum), .ton = finansTonu(dt.finans.durum)});
    d->addWidget(new KafeZBolum(QStringLiteral("Kasa & Banka aktarımı"), kBanka, {finRozet}, fin));
    d->addStretch(1);
    return kafe::kaydirilan(ic);
}

} // namespace tarvix
