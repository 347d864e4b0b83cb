#include "app/ekranlar/fatura/fat_stok_isle_karti.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_stok_isle_penceresi.h"
#include "app/ekranlar/fatura/fs_yazma.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/iki_satir_etiket.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

constexpr Ikon kDepoIkonu{0xf494};

} // namespace

std::pair<QString, QRgb> fatStokDurumu(const QString &durum) {
    if (durum == u"bekliyor")
        return {QStringLiteral("Stoğa işlenmedi"), mavi600};
    if (durum == u"kismi")
        return {QStringLiteral("Kısmen işlendi"), amber600};
    if (durum == u"islendi")
        return {QStringLiteral("Stoğa işlendi"), yesil700};
    if (durum == u"stok_disi")
        return {QStringLiteral("Stok dışı"), gri500};
    return {durum, mavi600};
}

QStringList fatStokIslenenler(const FsHazirlik &h) {
    QStringList l;
    for (const FsKalem &k : h.kalemler) {
        if (!k.islendi)
            continue;
        QString m = k.sira >= 1 ? QString::number(k.sira) + QStringLiteral(". ") : QString();
        m += k.ad + QStringLiteral(" → ");
        if (k.karar == u"stok_disi") {
            m += QStringLiteral("stok dışı");
        } else {
            QStringList hedefler;
            for (const FsHareket &hr : k.hareketler)
                hedefler << hr.kart.ad + QStringLiteral(" (+") + crSayi(hr.miktar) + u')';
            m += hedefler.join(QStringLiteral(", "));
        }
        l << m;
    }
    return l;
}

struct FatStokIsleKarti::Izleme {
    SaglayiciAilesi<qint64, FsHazirlik>::Izleme hazirlik;
};

FatStokIsleKarti::FatStokIsleKarti(Kapsayici &oturum, qint64 faturaId, QWidget *ust)
    : QWidget(ust), oturum_(oturum), faturaId_(faturaId), izleme_(std::make_unique<Izleme>()) {
    setObjectName(QStringLiteral("stok-karti"));
    dizi_ = new QVBoxLayout(this);
    dizi_->setContentsMargins(0, 0, 0, 0);
    izleme_->hazirlik = fsHazirlikProvider(oturum).izle(faturaId);
    connect(&izleme_->hazirlik.sinyal(), &SaglayiciSinyali::degisti, this, &FatStokIsleKarti::ciz);
    ciz();
}

FatStokIsleKarti::~FatStokIsleKarti() = default;

const FsHazirlik *FatStokIsleKarti::hazirlik() const {
    const auto &d = izleme_->hazirlik.durum().deger;
    return d ? &*d : nullptr;
}

QStringList FatStokIsleKarti::eylemler() const {
    return fatDugmeEtiketleri(dugmeler_);
}

DpxDugme *FatStokIsleKarti::dugme(const QString &etiket) const {
    return fatDugmeBul(dugmeler_, etiket);
}

void FatStokIsleKarti::ciz() {
    // The old card may hold the button just pressed: it goes at the next turn of the event loop.
    if (icerik_) {
        icerik_->hide();
        dizi_->removeWidget(icerik_);
        icerik_->deleteLater();
        icerik_ = nullptr;
    }
    dugmeler_.clear();
    const FsHazirlik *h = hazirlik();
    setVisible(h != nullptr);
    if (!h)
        return;
    const auto [etiket, renk] = fatStokDurumu(h->durum);
    auto *baslik = new DpxKartBasligi(kDepoIkonu, QColor(renk), QStringLiteral("Stok"), etiket);
    auto *govde = new QWidget;
    auto *dikey = new QVBoxLayout(govde);
    dikey->setContentsMargins(16, 12, 16, 14);
    dikey->setSpacing(6);
    const auto gri = [govde](const QString &metin) {
        QLabel *e = fatYazi(metin, 12, gri500, govde, QFont::Normal, false);
        e->setWordWrap(true);
        return e;
    };
    if (!h->islemZamani.isEmpty())
        dikey->addWidget(gri((h->otomatik ? QStringLiteral("Otomatik işlendi") : QStringLiteral("İşlendi")) +
                             QStringLiteral(" · ") + crTarihSaat(h->islemZamani)));
    else if (!h->islemNotu.isEmpty())
        dikey->addWidget(gri(h->islemNotu));
    for (const QString &satir : fatStokIslenenler(*h)) {
        auto *e = new IkiSatirEtiket(satir, govde);
        e->setObjectName(QStringLiteral("islenen"));
        e->setFont(dpxYazi(12.8));
        e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(gri700)));
        dikey->addWidget(e);
    }
    if (h->gecersiz) {
        dikey->addWidget(new FatNot(QStringLiteral("İptal edilmiş ya da reddedilmiş fatura stoğa işlenemez."),
                                    QStringLiteral("uyari"), govde));
    } else {
        auto *satir = new QHBoxLayout;
        satir->setSpacing(8);
        satir->setContentsMargins(0, 4, 0, 0);
        QPointer<FatStokIsleKarti> ben(this);
        const auto ekle = [&](DpxDugme::Ayar ayar) {
            auto *d = new DpxDugme(std::move(ayar), govde);
            d->setEnabled(!mesgul_);
            dugmeler_.append(d);
            satir->addWidget(d);
        };
        if (!h->islenmis() && !h->bekleyenler().isEmpty()) {
            DpxDugme::Ayar a{.etiket = QStringLiteral("Stoğa İşle"), .simge = Ikon{0xf0fe}, .birincil = true};
            // Nothing may be posted before the server offers a warehouse to post to.
            if (h->depolar.isEmpty())
                a.ipucu = QStringLiteral("Depo seçin.");
            else
                a.eylem = [ben] {
                    if (ben)
                        ben->stogaIsle();
                };
            ekle(std::move(a));
        }
        if (h->durum == u"bekliyor")
            ekle({.etiket = QStringLiteral("Stok dışı"),
                  .simge = Ikon{0xf05e},
                  .eylem =
                      [ben] {
                          if (ben)
                              ben->stokDisi();
                      },
                  .ipucu = QStringLiteral("Hizmet/gider faturası: stok hareketi yok")});
        if (h->geriAlinabilir())
            ekle({.etiket = QStringLiteral("Geri Al"), .simge = Ikon{0xf0e2}, .eylem = [ben] {
                      if (ben)
                          ben->geriAl();
                  }});
        if (mesgul_)
            satir->addWidget(new DpxDonenSimge(13, mavi600, govde), 0, Qt::AlignVCenter);
        satir->addStretch(1);
        if (!dugmeler_.isEmpty() || mesgul_)
            dikey->addLayout(satir);
        else
            delete satir;
    }
    icerik_ = new DpxKart(baslik, govde);
    dizi_->addWidget(icerik_);
}

void FatStokIsleKarti::tazele() {
    // The preparation reads again with every invoice refresh: one step serves the card and the
    // other invoice screens.
    fatTazele(oturum_);
}

QCoro::Task<> FatStokIsleKarti::stogaIsle() {
    const FsHazirlik *h = hazirlik();
    if (!h || mesgul_)
        co_return;
    QPointer<FatStokIsleKarti> ben(this);
    const bool islendi = co_await fatStokIslePenceresi(this, oturum_, *h);
    if (ben && islendi)
        ben->tazele();
}

QCoro::Task<> FatStokIsleKarti::stokDisi() {
    const FsHazirlik *h = hazirlik();
    if (!h || mesgul_)
        co_return;
    QPointer<FatStokIsleKarti> ben(this);
    DpxOnayAyari soru{.metin = h->tedarikci + QStringLiteral(" · ") + h->faturaNo,
                      .maddeler = {QStringLiteral("Hizmet / gider faturalarında stok hareketi oluşmaz."),
                                   QStringLiteral("İstediğinizde \"Geri Al\" ile geri dönebilirsiniz.")}};
    const bool evet = co_await dpxOnay(this, QStringLiteral("Fatura stok dışı işaretlensin mi?"),
                                       QStringLiteral("Stok dışı"), std::move(soru));
    if (ben && evet)
        co_await ben->calistir(QStringLiteral("stok_disi"), QStringLiteral("Stok dışı işaretlendi"));
}

QCoro::Task<> FatStokIsleKarti::geriAl() {
    const FsHazirlik *h = hazirlik();
    if (!h || mesgul_)
        co_return;
    QPointer<FatStokIsleKarti> ben(this);
    DpxOnayAyari soru{
        .metin = h->faturaNo,
        .maddeler = {QStringLiteral("Bu faturadan yapılan stok girişleri ters çıkışla iptal edilir."),
                     QStringLiteral("Kart maliyeti, bizden sonra değişmediyse eski haline döner.")},
        .tehlike = true};
    const bool evet = co_await dpxOnay(this, QStringLiteral("Stok işlemi geri alınsın mı?"),
                                       QStringLiteral("Geri al"), std::move(soru));
    if (ben && evet)
        co_await ben->calistir(QStringLiteral("geri_al"), QStringLiteral("Geri alındı"));
}

QCoro::Task<> FatStokIsleKarti::calistir(QString tur, QString basari, QString kimlik) {
    const FsHazirlik *h = hazirlik();
    if (!h || mesgul_)
        co_return;
    QPointer<FatStokIsleKarti> ben(this);
    mesgul_ = true;
    ciz();
    // The same action on the same posting keeps its id, so a second press after a lost answer is
    // recognised by the server; the posting's next state brings a new one. The same action again
    // after an open outcome goes under the id it went with.
    if (kimlik.isEmpty())
        kimlik = kimlik_.icin(tur + u':' + h->durum + u':' + h->islemZamani);
    const FsIstemci istemci = fsIstemciProvider(oturum_);
    const bool geri = tur == u"geri_al";
    std::optional<FatYazmaSonucu<QString>> sonuc;
    if (geri)
        sonuc.emplace(co_await fsGeriAlYaz(istemci, faturaId_, kimlik));
    else
        sonuc.emplace(co_await fsStokDisiYaz(istemci, faturaId_, kimlik));
    if (!ben)
        co_return;
    const FatYazmaSonucu<QString> &r = *sonuc;
    const QString olumlu = geri ? QStringLiteral("geri alındı") : QStringLiteral("stok dışı işaretlendi");
    const QString olumsuz =
        geri ? QStringLiteral("geri alınmadı") : QStringLiteral("stok dışı işaretlenmedi");
    bool yeniden = false;
    if (r.tamam()) {
        const QString mesaj =
            r.deger ? (r.deger->isEmpty() ? basari : *r.deger) : r.belirsizMetni(olumlu, olumsuz);
        dpxBildirim(this, mesaj);
        tazele();
    } else if (r.belirsiz && !r.dogrulandi) {
        // Not even the read-back came: never under a failure heading. The card shows the posting
        // as the server has it now, and the same action may go again under its id, which the
        // server answers with its first outcome.
        tazele();
        DpxOnayAyari ayar{
            .metin = r.belirsizMetni(olumlu, olumsuz) +
                     QStringLiteral("\nKartta görüyorsanız işlem kaydedilmiştir. Görmüyorsanız aynı işlemle "
                                    "yeniden gönderin: iki kez işlenmez.")};
        QString baslik = QStringLiteral("Sonuç belirsiz");
        QString etiket = QStringLiteral("Kaydedilmemiş — aynı işlemle yeniden gönder");
        yeniden = co_await dpxOnay(this, std::move(baslik), std::move(etiket), std::move(ayar));
    } else {
        // Refused, or read back as not done.
        if (r.belirsiz)
            tazele();
        const QString baslik = QStringLiteral("İşlem yapılamadı");
        const QString metin = r.belirsiz ? r.belirsizMetni(olumlu, olumsuz) : r.hata->message();
        co_await dpxHata(this, baslik, metin);
    }
    if (!ben)
        co_return;
    mesgul_ = false;
    ciz();
    if (yeniden)
        co_await calistir(std::move(tur), std::move(basari), std::move(kimlik));
}

} // namespace tarvix
