#include "app/ekranlar/cari/cari_durum_islemleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_silme_kayitlari.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/satir_eylemi_akisi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace tarvix {

namespace {

constexpr Ikon kUcgen{0xf071};

// The amber notice box: Enter and Esc close it as its one button does.
class UyariKutusu : public QWidget {
public:
    UyariKutusu(const QString &baslik, const QString &metin) {
        setObjectName(QStringLiteral("cari-uyari-pencere"));
        setFixedWidth(400);
        setAttribute(Qt::WA_NoSystemBackground);
        auto *dizi = dpxDikeyDuzen(this, 10, {24, 24, 24, 20});
        auto *daire = new QWidget(this);
        daire->setFixedSize(52, 52);
        daire->setStyleSheet(QStringLiteral("background: %1; border-radius: 26px;")
                                 .arg(Tema::stilRengi(Tema::Palet::amber50)));
        auto *daireDizi = dpxDikeyDuzen(daire);
        daireDizi->addWidget(new IkonEtiketi(kUcgen, 22, QColor::fromRgba(Tema::Palet::amber600), daire), 0,
                             Qt::AlignCenter);
        dizi->addWidget(daire, 0, Qt::AlignHCenter);
        auto *b = new QLabel(baslik, this);
        b->setObjectName(QStringLiteral("baslik"));
        b->setTextFormat(Qt::PlainText);
        b->setWordWrap(true);
        b->setAlignment(Qt::AlignCenter);
        b->setFont(dpxYazi(16, QFont::Bold));
        b->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
        dizi->addWidget(b);
        auto *m = new QLabel(metin, this);
        m->setObjectName(QStringLiteral("metin"));
        m->setTextFormat(Qt::PlainText);
        m->setWordWrap(true);
        m->setAlignment(Qt::AlignCenter);
        m->setFont(dpxYazi(13));
        m->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri600)));
        dizi->addWidget(m);
        dugme_ = new QPushButton(QStringLiteral("Anladım"), this);
        dugme_->setObjectName(QStringLiteral("cari-uyari-tamam"));
        dugme_->setCursor(Qt::PointingHandCursor);
        dugme_->setFont(dpxYazi(13, QFont::DemiBold));
        dugme_->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                           "border-radius: 8px; padding: 9px 18px; }")
                .arg(Tema::stilRengi(Tema::Palet::amber600), Tema::stilRengi(Tema::Palet::beyaz)));
        QObject::connect(dugme_, &QPushButton::clicked, this, [this] { dpxDiyalogKapat(this); });
        dizi->addSpacing(6);
        dizi->addWidget(dugme_, 0, Qt::AlignHCenter);
        setFocusProxy(dugme_);
    }
    QPushButton *dugme() const { return dugme_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Tema::Palet::beyaz));
        p.drawRoundedRect(rect(), 16, 16);
    }
    void keyPressEvent(QKeyEvent *olay) override {
        if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
            dpxDiyalogKapat(this);
            return;
        }
        QWidget::keyPressEvent(olay);
    }

private:
    QPushButton *dugme_;
};

// Reads back an open write of this body: what it gave when the server shows it stored, none when
// it shows it absent; throws when it cannot tell.
template <class T> using CariGeriOkuma = std::function<QCoro::Task<std::optional<T>>(Json govde)>;
// How a body goes under the flow's id; also for a write taken up from the pending file.
template <class T>
using CariGonderimi = std::function<typename YazmaAkisi<T, CariHata>::Gonderim(const Json &govde)>;

struct CariYazmaAyari {
    QString anahtar; // the pending record's key, one per thing written ("cari:<id>:durum")
    Json govde;
    // Kept beside the body in the pending record, for the reads that settle it later.
    Json ek = Json::object();
    // What the send came to, for the reload before the report.
    std::shared_ptr<SatirSonucu> son{};
    // A refusal's HTTP status (0 for none), for the owner that reloads on a conflict.
    std::shared_ptr<int> kod{};
};

// An open outcome reloads every account view before its box: the lists show whether it happened.
// So does a conflict (409) when the owner keeps its status (kod): what was shown has changed.
std::function<void()> acikKaldiysaTazele(Kapsayici &kapsayici, std::shared_ptr<SatirSonucu> son,
                                         std::shared_ptr<int> kod = nullptr) {
    return [&kapsayici, son, kod] {
        if (*son == SatirSonucu::belirsiz || (kod && *kod == 409))
            cariTazele(kapsayici);
    };
}

// A row's write on the module's uncertain-write flow. The flow is made for the press and goes with
// it, but its pending record stays in the user's file while the outcome is open, so the same press
// later takes it up and sends the same body under the same id; an open outcome is read back at
// once (found stored, it is stored). The stored result goes to kutu.
template <class T>
QCoro::Task<SatirYaniti> cariAkistaGonder(QPointer<QObject> sahip, Kapsayici *kapsayici, CariYazmaAyari ayar,
                                          CariGonderimi<T> gonderimi, CariGeriOkuma<T> geriOku,
                                          SatirMesaji<T> mesaj, std::shared_ptr<std::optional<T>> kutu) {
    using Akis = YazmaAkisi<T, CariHata>;
    if (!sahip)
        co_return SatirYaniti{.sonuc = SatirSonucu::vazgecildi};
    // The read-back asks about the open write, whichever body it holds (one taken up from disk);
    // every write of this flow goes with its body.
    typename Akis::GovdeliSonuclandirma sonuclandir = [geriOku](QString, Json govde) {
        return geriOku(std::move(govde));
    };
    auto *akis =
        new Akis({}, std::move(sonuclandir),
                 YazmaAkisiAyari{.gecikme = std::chrono::milliseconds(0), .otomatikTekrar = 0}, sahip.data());
    if (auto dosya = kullanicininBekleyenYazmalari(*kapsayici, QStringLiteral("cari"));
        !dosya->yol().isEmpty())
        akis->bekleyenDosyasiAyarla(std::move(dosya), ayar.anahtar);
    akis->bekleyeniGeriYukle(gonderimi);
    const QPointer<Akis> tut(akis);
    // Another body open under the same record (the other of passivation and activation, another
    // type): it is read back first. Found stored it is settled as stored, and this press, made on
    // what the views then showed, goes as a write of its own; found absent it is dropped. When
    // that cannot be told nothing goes, and the box says what waits.
    if (akis->asama() == YazmaAsamasi::belirsiz && akis->govde() != ayar.govde) {
        try {
            co_await akis->oncekiniSonuclandir();
        } catch (const std::logic_error &) {
            // Found stored: the state error only says that nothing of this press went yet.
        }
        if (!tut)
            co_return SatirYaniti{.sonuc = SatirSonucu::vazgecildi};
        if (tut->asama() == YazmaAsamasi::belirsiz) {
            delete tut.data();
            co_return SatirYaniti{.sonuc = SatirSonucu::reddedildi, .hata = YazmaAkisiTemeli::kSurenIslem};
        }
    }
    typename Akis::Gonderim gonderim = gonderimi(ayar.govde);
    QCoro::Task<SatirYaniti> gorev = satirAkistaGonder<T, CariHata>(
        akis, std::move(ayar.govde), std::move(gonderim), std::move(ayar.ek), std::move(mesaj));
    const SatirYaniti y = co_await std::move(gorev);
    if (ayar.son)
        *ayar.son = y.sonuc;
    if (ayar.kod && tut && y.sonuc == SatirSonucu::reddedildi && tut->hata())
        *ayar.kod = tut->hata()->kod().value_or(0);
    if (tut) {
        if (kutu && tut->sonuc())
            *kutu = tut->sonuc();
        delete tut.data();
    }
    co_return y;
}

// The account as the server has it now: the read-back of its state and type writes.
QCoro::Task<CariDetay> cariOku(Kapsayici *kapsayici, qint64 id) {
    co_return co_await cariIstemciProvider(*kapsayici).detay(id);
}

QCoro::Task<std::optional<QString>> durumGeriOku(Kapsayici *kapsayici, qint64 id, Json govde) {
    const CariDetay d = co_await cariOku(kapsayici, id);
    const bool aktifEdilir = govde.contains("aktif");
    if (d.aktif != aktifEdilir)
        co_return std::nullopt;
    co_return aktifEdilir ? QString() : QStringLiteral("Cari pasife alındı.");
}

QCoro::Task<std::optional<QString>> tipGeriOku(Kapsayici *kapsayici, qint64 id, Json govde) {
    const CariDetay d = co_await cariOku(kapsayici, id);
    const QString tip = QString::fromStdString(govde.value("cari_tipi", std::string()));
    if (cariTipNormal(d.tip) != tip)
        co_return std::nullopt;
    co_return QString();
}

// A deleted movement is no longer in its account's statement. A statement cut short by its limit
// cannot tell.
QCoro::Task<std::optional<HareketSonucu>> silmeGeriOku(Kapsayici *kapsayici, qint64 cariId,
                                                       qint64 hareketId) {
    const CariEkstre e = co_await cariIstemciProvider(*kapsayici).ekstre(cariId, 5000);
    const std::optional<bool> var = cariEkstredeHareketVar(e, hareketId);
    if (!var)
        throw std::runtime_error("statement cut short");
    if (*var)
        co_return std::nullopt;
    co_return HareketSonucu{.mesaj = QStringLiteral("Hareket silindi."), .bakiyeOzet = e.bakiyeOzet};
}

QCoro::Task<QString> durumGonder(Kapsayici *kapsayici, qint64 id, Json govde, QString kimlik) {
    if (govde.contains("aktif")) {
        co_await cariIstemciProvider(*kapsayici).durumDegistir(id, std::move(kimlik));
        co_return QString();
    }
    co_return co_await cariIstemciProvider(*kapsayici).pasifeAl(id, std::move(kimlik));
}

QCoro::Task<QString> tipGonder(Kapsayici *kapsayici, qint64 id, Json govde, QString kimlik) {
    const QString tip = QString::fromStdString(govde.value("cari_tipi", std::string()));
    co_await cariIstemciProvider(*kapsayici).tipDegistir(id, tip, std::move(kimlik));
    co_return QString();
}

QCoro::Task<HareketSonucu> silmeGonder(Kapsayici *kapsayici, qint64 hareketId, QString kimlik) {
    co_return co_await cariIstemciProvider(*kapsayici).hareketSil(hareketId, std::move(kimlik));
}

// Passivation and activation share one record per account: a press of the other while one is
// open first reads the open one back.
QCoro::Task<SatirYaniti> cariDurumGonder(QPointer<QObject> sahip, Kapsayici *kapsayici, qint64 id, bool aktif,
                                         std::shared_ptr<SatirSonucu> son) {
    CariYazmaAyari ayar{.anahtar = QStringLiteral("cari:%1:durum").arg(id),
                        .govde = aktif ? Json{{"aktif", true}} : Json::object(),
                        .son = std::move(son)};
    CariGonderimi<QString> gonderimi = [kapsayici, id](const Json &govde) {
        return [kapsayici, id, govde](QString kimlik) {
            return durumGonder(kapsayici, id, govde, std::move(kimlik));
        };
    };
    CariGeriOkuma<QString> geriOku = [kapsayici, id](Json govde) {
        return durumGeriOku(kapsayici, id, std::move(govde));
    };
    SatirMesaji<QString> mesaj = [](const QString &m) {
        return m;
    };
    QCoro::Task<SatirYaniti> gorev =
        cariAkistaGonder<QString>(sahip, kapsayici, std::move(ayar), std::move(gonderimi), std::move(geriOku),
                                  std::move(mesaj), nullptr);
    co_return co_await std::move(gorev);
}

QCoro::Task<SatirYaniti> cariTipGonder(QPointer<QObject> sahip, Kapsayici *kapsayici, qint64 id, QString tip,
                                       std::shared_ptr<SatirSonucu> son) {
    CariYazmaAyari ayar{.anahtar = QStringLiteral("cari:%1:tip").arg(id),
                        .govde = Json{{"cari_tipi", cariTipNormal(tip).toStdString()}},
                        .son = std::move(son)};
    CariGonderimi<QString> gonderimi = [kapsayici, id](const Json &govde) {
        return [kapsayici, id, govde](QString kimlik) {
            return tipGonder(kapsayici, id, govde, std::move(kimlik));
        };
    };
    CariGeriOkuma<QString> geriOku = [kapsayici, id](Json govde) {
        return tipGeriOku(kapsayici, id, std::move(govde));
    };
    QCoro::Task<SatirYaniti> gorev = cariAkistaGonder<QString>(
        sahip, kapsayici, std::move(ayar), std::move(gonderimi), std::move(geriOku), {}, nullptr);
    co_return co_await std::move(gorev);
}

QCoro::Task<SatirYaniti> cariSilmeGonder(QPointer<QObject> sahip, Kapsayici *kapsayici, qint64 cariId,
                                         qint64 hareketId, qint64 faturaId,
                                         std::shared_ptr<std::optional<HareketSonucu>> kutu,
                                         std::shared_ptr<SatirSonucu> son, std::shared_ptr<int> kod) {
    CariYazmaAyari ayar{.anahtar = cariSilmeAnahtari(hareketId),
                        .govde = Json::object(),
                        .ek = cariSilmeEki(cariId, faturaId),
                        .son = std::move(son),
                        .kod = std::move(kod)};
    CariGonderimi<HareketSonucu> gonderimi = [kapsayici, hareketId](const Json &) {
        return [kapsayici, hareketId](QString kimlik) {
            return silmeGonder(kapsayici, hareketId, std::move(kimlik));
        };
    };
    CariGeriOkuma<HareketSonucu> geriOku = [kapsayici, cariId, hareketId](Json) {
        return silmeGeriOku(kapsayici, cariId, hareketId);
    };
    SatirMesaji<HareketSonucu> mesaj = [](const HareketSonucu &h) {
        return h.mesaj;
    };
    QCoro::Task<SatirYaniti> gorev =
        cariAkistaGonder<HareketSonucu>(sahip, kapsayici, std::move(ayar), std::move(gonderimi),
                                        std::move(geriOku), std::move(mesaj), std::move(kutu));
    co_return co_await std::move(gorev);
}

// How an open outcome is settled, under its box.
const QString kBelirsizEk = QStringLiteral(" Liste yenilendi: işlemin yapılıp yapılmadığına bakın; yeniden "
                                           "denerseniz aynı işlem olarak gönderilir, iki kez yapılmaz.");

// Every account view is read again after a stored write (a refusal changed nothing), while the
// caller is still there; an open one reloads before its box (acikKaldiysaTazele).
QCoro::Task<SatirSonucu> cariDurumYazisi(QWidget *baglam, Kapsayici &kapsayici, SatirEylemiAyari ayar) {
    const QPointer<QWidget> ekran = baglam;
    ayar.belirsizEk = kBelirsizEk;
    ayar.belirsizBasligi = QStringLiteral("İşlemin sonucu belirsiz");
    const SatirSonucu sonuc = co_await satirEylemi(baglam, std::move(ayar));
    if (sonuc == SatirSonucu::kaydedildi && ekran)
        cariTazele(kapsayici);
    co_return sonuc;
}

// How long a deletion left open waits for the refresh's reads of its account.
constexpr std::chrono::seconds kSilmeOkumaSuresi{10};

// A deletion's failure, told once the refresh after it has read the account when its outcome was
// open: those reads may have settled it as stored meanwhile, and then it is told as stored, never
// as open. Still open (the movement listed, a statement cut short, a read failed), the box says
// so, and the same press sends it again under the same id.
QCoro::Task<> silmeHatasiniGoster(QPointer<QWidget> baglam, Kapsayici *kapsayici, qint64 cariId,
                                  qint64 hareketId, std::shared_ptr<SatirSonucu> son, QString baslik,
                                  QString metin, QString uyariBasligi, QString tamam) {
    if (*son == SatirSonucu::belirsiz) {
        const bool oturum = co_await cariSilmeOkumalariniBekle(*kapsayici, cariId, kSilmeOkumaSuresi);
        if (!oturum || !baglam)
            co_return;
        if (!cariSilmeAcik(*kapsayici, hareketId)) {
            *son = SatirSonucu::kaydedildi;
            QCoro::Task<> bildirim =
                cariSonucuBildir(baglam, HareketSonucu{}, std::move(uyariBasligi), std::move(tamam));
            co_await std::move(bildirim);
            co_return;
        }
    }
    if (!baglam)
        co_return;
    QCoro::Task<> kutu = dpxHata(baglam, baslik, metin);
    co_await std::move(kutu);
}

QString paraSatiri(const std::optional<CariBakiyeOzet> &ozet) {
    return ozet ? QStringLiteral("Güncel bakiye: ") + crPara(ozet->bakiye) : QString();
}

} // namespace

QCoro::Task<> cariUyariPenceresi(QWidget *baglam, QString baslik, QString metin) {
    auto *kutu = new UyariKutusu(baslik, metin);
    QPointer<QPushButton> dugme = kutu->dugme();
    QMetaObject::invokeMethod(
        kutu,
        [dugme] {
            if (dugme)
                dugme->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    co_await dpxDiyalogAc(baglam, kutu);
}

QCoro::Task<> cariSonucuBildir(QWidget *acan, HareketSonucu sonuc, QString uyariBasligi, QString tamam) {
    if (!sonuc.uyari.isEmpty()) {
        co_await cariUyariPenceresi(acan, std::move(uyariBasligi), sonuc.uyari);
        co_return;
    }
    dpxBildirim(acan, sonuc.mesaj.isEmpty() ? tamam : sonuc.mesaj, {.alt = paraSatiri(sonuc.bakiyeOzet)});
}

QCoro::Task<bool> cariPasifeAl(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id) {
    auto son = std::make_shared<SatirSonucu>(SatirSonucu::reddedildi);
    SatirEylemiAyari a;
    a.soruBasligi = QStringLiteral("Cari pasife alınsın mı?");
    a.soruDugmesi = QStringLiteral("Pasife al");
    a.soru.tehlike = true;
    a.soru.metin = QStringLiteral("«") + ad + QStringLiteral("» pasife alınır; kayıt silinmez.");
    a.soru.maddeler = {
        QStringLiteral("Bakiyesi, faturaları, hareketleri ve teklifleri korunur."),
        QStringLiteral("Listede \"Durum: Pasif\" süzgeciyle görünür; istediğiniz zaman aktif edebilirsiniz."),
        QStringLiteral("VKN'si eşleşen yeni faturalar bu cariye bağlanmaya devam eder."),
        QStringLiteral("Kalıcı silme yalnız pasif ve bağlı kaydı olmayan caride yapılabilir.")};
    a.gonder = [sahip = QPointer<QObject>(baglam), k = &kapsayici, id, son] {
        return cariDurumGonder(sahip, k, id, false, son);
    };
    a.hataBasligi = QStringLiteral("Cari pasife alınamadı");
    a.bildirimAlti = ad;
    a.tazele = acikKaldiysaTazele(kapsayici, son);
    const SatirSonucu sonuc = co_await cariDurumYazisi(baglam, kapsayici, std::move(a));
    co_return sonuc == SatirSonucu::kaydedildi;
}

QCoro::Task<bool> cariAktifEt(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id) {
    auto son = std::make_shared<SatirSonucu>(SatirSonucu::reddedildi);
    SatirEylemiAyari a;
    a.gonder = [sahip = QPointer<QObject>(baglam), k = &kapsayici, id, son] {
        return cariDurumGonder(sahip, k, id, true, son);
    };
    a.basarili = QStringLiteral("Cari aktif edildi");
    a.hataBasligi = QStringLiteral("Cari aktif edilemedi");
    a.bildirimAlti = ad;
    a.tazele = acikKaldiysaTazele(kapsayici, son);
    const SatirSonucu sonuc = co_await cariDurumYazisi(baglam, kapsayici, std::move(a));
    co_return sonuc == SatirSonucu::kaydedildi;
}

QCoro::Task<bool> cariTipDegistir(QWidget *baglam, Kapsayici &kapsayici, qint64 id, QString tip) {
    auto son = std::make_shared<SatirSonucu>(SatirSonucu::reddedildi);
    SatirEylemiAyari a;
    a.gonder = [sahip = QPointer<QObject>(baglam), k = &kapsayici, id, tip, son] {
        return cariTipGonder(sahip, k, id, tip, son);
    };
    a.basarili = QStringLiteral("Cari tipi güncellendi");
    a.hataBasligi = QStringLiteral("Tip değiştirilemedi");
    a.bildirimAlti = cariTipEtiketi(tip);
    a.tazele = acikKaldiysaTazele(kapsayici, son);
    const SatirSonucu sonuc = co_await cariDurumYazisi(baglam, kapsayici, std::move(a));
    co_return sonuc == SatirSonucu::kaydedildi;
}

QString cariHareketSilMaddesi(const EkstreSatiri &satir) {
    QString m =
        crTarih(satir.tarih) + QStringLiteral(" · ") + crPara(satir.borc > 0 ? satir.borc : satir.alacak);
    if (!satir.belgeNo.isEmpty())
        m += QStringLiteral(" · ") + satir.belgeNo;
    return m;
}

QCoro::Task<bool> cariHareketSil(QWidget *baglam, Kapsayici &kapsayici, qint64 cariId, EkstreSatiri satir) {
    if (!satir.silinebilir())
        co_return false;
    CariHareketSilmeMetni m;
    m.soruBasligi = QStringLiteral("Hareket silinsin mi?");
    m.soruDugmesi = QStringLiteral("Evet, sil");
    // The general Unicode rule on purpose: the kind label is a name, not running Turkish text.
    m.soruMetni =
        QStringLiteral("Bu ") + satir.tur.toLower() + QStringLiteral(" kaydı ekstreden kaldırılacak.");
    m.maddeler = {cariHareketSilMaddesi(satir),
                  QStringLiteral("Kasa/banka hesabına işlenmişse o hareket de geri alınır.")};
    m.hataBasligi = QStringLiteral("Hareket silinemedi");
    m.belirsizBasligi = QStringLiteral("Silme sonucu belirsiz");
    m.uyariBasligi = QStringLiteral("Hareket silindi, ancak…");
    m.tamam = QStringLiteral("Hareket silindi.");
    co_return co_await cariHareketiSil(baglam, kapsayici, cariId, satir.refId, std::move(m));
}

QCoro::Task<bool> cariHareketiSil(QWidget *baglam, Kapsayici &kapsayici, qint64 cariId, qint64 hareketId,
                                  CariHareketSilmeMetni metin, qint64 faturaId) {
    SatirEylemiAyari a;
    a.soruBasligi = std::move(metin.soruBasligi);
    a.soruDugmesi = std::move(metin.soruDugmesi);
    a.soru.tehlike = true;
    a.soru.metin = std::move(metin.soruMetni);
    a.soru.maddeler = std::move(metin.maddeler);
    // The answer's warning and new balance are told by the movement's own notice.
    auto sonuc = std::make_shared<std::optional<HareketSonucu>>();
    auto son = std::make_shared<SatirSonucu>(SatirSonucu::reddedildi);
    auto kod = metin.cakismadaTazele ? std::make_shared<int>(0) : nullptr;
    a.gonder = [sahip = QPointer<QObject>(baglam), k = &kapsayici, cariId, hareketId, faturaId, sonuc, son,
                kod] {
        return cariSilmeGonder(sahip, k, cariId, hareketId, faturaId, sonuc, son, kod);
    };
    a.hataBasligi = std::move(metin.hataBasligi);
    a.belirsizBasligi = std::move(metin.belirsizBasligi);
    a.belirsizEk = kBelirsizEk;
    // An open outcome reloads the views too: the statement shows whether the movement is there.
    a.tazele = acikKaldiysaTazele(kapsayici, son, kod);
    a.hataGoster = [ekran = QPointer<QWidget>(baglam), k = &kapsayici, cariId, hareketId, son,
                    uyariBasligi = metin.uyariBasligi, tamam = metin.tamam](QString baslik, QString yazi) {
        return silmeHatasiniGoster(ekran, k, cariId, hareketId, son, std::move(baslik), std::move(yazi),
                                   uyariBasligi, tamam);
    };
    // The views behind are read again before a warning box holds the user.
    a.bildir = [sonuc, &kapsayici, uyariBasligi = std::move(metin.uyariBasligi),
                tamam = std::move(metin.tamam),
                hepTamam = metin.hepTamam](QWidget *acan, QString, SatirYaniti) {
        cariTazele(kapsayici);
        HareketSonucu h = sonuc->value_or(HareketSonucu{});
        if (hepTamam)
            h.mesaj.clear();
        return cariSonucuBildir(acan, std::move(h), uyariBasligi, tamam);
    };
    const SatirSonucu s = co_await satirEylemi(baglam, std::move(a));
    // An open outcome that the refresh's reads settled as stored counts as stored.
    co_return s == SatirSonucu::kaydedildi || *son == SatirSonucu::kaydedildi;
}

} // namespace tarvix
