#include "app/ekranlar/fatura/fat_sil_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// An unclear delete is settled by reading the invoice: still there is no, a 404 for it is yes,
// any other failure leaves it open.
QCoro::Task<bool> silindiMi(FatIstemci *istemci, qint64 id) {
    try {
        co_await istemci->detay(id);
    } catch (const FatHata &h) {
        if (h.bulunamadi())
            co_return true;
        throw;
    }
    co_return false;
}

// The red frame of a delete, "Vazgeç" holding the focus.
FatYazmaPenceresi::Cerceve silmeCercevesi(const QString &baslik, int genislik) {
    return {.baslik = baslik,
            .simge = Ikon{0xf2ed},
            .renk = kirmizi600,
            .genislik = genislik,
            .etiket = QStringLiteral("Sil"),
            .tehlike = true,
            .vazgecOdakli = true};
}

FatDenetliYazma<FatSilSonucu> silmeYazmasi(FatIstemci *istemci, qint64 id) {
    return {.yaz = [istemci, id](QString k) { return istemci->sil(id, std::move(k)); },
            .dogrula =
                [istemci, id] {
                    return silindiMi(istemci, id);
                }};
}

} // namespace

// ---- one invoice ----

FatSilPenceresi::FatSilPenceresi(Kapsayici &oturum, qint64 id, QString faturaNo, QWidget *ust)
    : FatYazmaPenceresi(oturum, silmeCercevesi(QStringLiteral("Fatura silinsin mi?"), 440), ust), id_(id),
      no_(std::move(faturaNo)) {
    setObjectName(QStringLiteral("fat-sil-penceresi"));
    govdeDizi()->addWidget(fatYazi(metin(id_, no_), 13, gri700, this));
    notlariEkle();
}

QString FatSilPenceresi::metin(qint64 id, const QString &faturaNo) {
    const QString ad = faturaNo.isEmpty() ? QStringLiteral("Fatura #") + QString::number(id) : faturaNo;
    return ad + QStringLiteral(" kalıcı olarak silinir, dosyası da silinir. Geri alınamaz.");
}

std::function<void()> FatSilPenceresi::eylem() {
    return eylemi(&FatSilPenceresi::sil);
}

QCoro::Task<> FatSilPenceresi::sil() {
    if (mesgul())
        co_return;
    // One id for every attempt of this dialog: the server recognises a repetition.
    const QString kimlik = kimlik_.icin(QStringLiteral("sil"));
    QCoro::Task<std::optional<FatYazmaSonucu<FatSilSonucu>>> gorev =
        yazmaCalistir(kimlik, silmeYazmasi(&fatIstemciProvider(oturum_), id_), QStringLiteral("silindi"),
                      QStringLiteral("silinmedi"));
    const std::optional<FatYazmaSonucu<FatSilSonucu>> s = co_await std::move(gorev);
    if (s && s->tamam())
        bitir(s->belirsiz ? QStringLiteral("Fatura silindi (doğrulandı)") : QStringLiteral("Fatura silindi"),
              no_);
}

QCoro::Task<bool> fatSilPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id, QString faturaNo) {
    auto *p = new FatSilPenceresi(oturum, id, std::move(faturaNo));
    const QVariant sonuc = co_await FatYazmaPenceresi::ac(baglam, p);
    co_return sonuc.toBool();
}

// ---- the selection ----

FatTopluSilSayimi FatTopluSilSayimi::say(const QList<FatSatir> &satirlar) {
    FatTopluSilSayimi s;
    for (const FatSatir &r : satirlar) {
        if (r.manuel())
            s.manuel << r.id;
        else if (r.kaynak.trimmed().toUpper() == u"INTEGRATION")
            ++s.entegrasyon;
        else
            ++s.diger;
    }
    return s;
}

QString FatTopluSilSayimi::metin() const {
    const qint64 n = manuel.size() + entegrasyon + diger;
    QString m = QStringLiteral("Seçilen ") + QString::number(n) + QStringLiteral(" faturadan ") +
                QString::number(manuel.size()) + QStringLiteral(" manuel fatura silinir; ");
    QStringList atlanan;
    if (entegrasyon > 0 || diger == 0)
        atlanan << QString::number(entegrasyon) + QStringLiteral(" entegrasyon faturası");
    if (diger > 0)
        atlanan << QString::number(diger) + QStringLiteral(" diğer fatura");
    return m + atlanan.join(QStringLiteral(" ve ")) + QStringLiteral(" atlanır.");
}

FatTopluSilPenceresi::FatTopluSilPenceresi(Kapsayici &oturum, qint64 sinir, QList<FatSatir> satirlar,
                                           std::shared_ptr<std::optional<FatSilSonucu>> sonuc, QWidget *ust)
    : FatYazmaPenceresi(oturum, silmeCercevesi(QStringLiteral("Seçilen faturalar silinsin mi?"), 460), ust),
      sinir_(sinir), sayim_(FatTopluSilSayimi::say(satirlar)), sonuc_(std::move(sonuc)) {
    setObjectName(QStringLiteral("fat-toplu-sil-penceresi"));
    const qsizetype m = sayim_.manuel.size();
    if (m > 0)
        dugmeler().ana->setEtiket(QString::number(m) + QStringLiteral(" faturayı sil"));
    QVBoxLayout *dizi = govdeDizi();
    dizi->addWidget(fatYazi(sayim_.metin(), 13, gri700, this));
    dizi->addWidget(fatYazi(QStringLiteral("Silinen faturaların dosyaları da silinir. Geri alınamaz."), 11.5,
                            gri500, this));
    if (m == 0)
        dizi->addWidget(new FatNot(
            QStringLiteral("Seçimde manuel fatura yok; entegrasyon yoluyla gelen faturalar silinemez."),
            QStringLiteral("uyari"), this));
    if (m > sinir_)
        dizi->addWidget(new FatNot(QStringLiteral("Tek seferde en çok ") + QString::number(sinir_) +
                                       QStringLiteral(" fatura silinebilir."),
                                   QStringLiteral("hata"), this));
    notlariEkle();
}

std::function<void()> FatTopluSilPenceresi::eylem() {
    const qsizetype m = sayim_.manuel.size();
    if (m < 1 || m > sinir_)
        return {};
    return eylemi(&FatTopluSilPenceresi::sil);
}

QString FatTopluSilPenceresi::atlananMetni(const FatSilSonucu &s) {
    QStringList parcalar;
    if (s.bagliOdeme > 0)
        parcalar << QString::number(s.bagliOdeme) +
                        QStringLiteral(" fatura 'Ödendi' kaydı nedeniyle atlandı");
    if (s.entegrasyon > 0)
        parcalar << QString::number(s.entegrasyon) + QStringLiteral(" entegrasyon faturası atlandı");
    if (s.bulunamadi > 0)
        parcalar << QString::number(s.bulunamadi) + QStringLiteral(" fatura bulunamadı");
    return parcalar.join(QStringLiteral(" · "));
}

QCoro::Task<> FatTopluSilPenceresi::sil() {
    if (mesgul())
        co_return;
    hataAyarla({});
    uyariAyarla({});
    mesgulAyarla(true);
    QStringList parcalar;
    for (const qint64 id : sayim_.manuel)
        parcalar << QString::number(id);
    const QString kimlik = kimlik_.icin(parcalar.join(u','));
    QPointer<FatTopluSilPenceresi> ben(this);
    FatIstemci *istemci = &fatIstemciProvider(oturum_);
    const QList<qint64> idler = sayim_.manuel;
    std::function<QCoro::Task<FatSilSonucu>(QString)> yaz = [istemci, idler](QString k) {
        return istemci->topluSil(idler, std::move(k));
    };
    // A bulk delete cannot be read back: an unclear one stays unconfirmed.
    const FatYazmaSonucu<FatSilSonucu> s = co_await fatYazmaCalistir<FatSilSonucu>(std::move(yaz), kimlik);
    if (!ben)
        co_return;
    mesgulAyarla(false);
    if (!s.hata && s.deger) {
        fatTazele(oturum_);
        *sonuc_ = *s.deger;
        bitir(QString::number(s.deger->silindi) + QStringLiteral(" fatura silindi"), atlananMetni(*s.deger));
        co_return;
    }
    if (s.belirsiz) {
        fatTazele(oturum_);
        uyariAyarla(
            QStringLiteral("Sunucudan yanıt alınamadı; liste yenilendi — silinen faturalar listeden kalkar. "
                           "Yeniden göndermeden önce listeyi kontrol edin."));
    } else {
        hataAyarla(s.hata->message());
    }
    yenile();
}

QCoro::Task<std::optional<FatSilSonucu>> fatTopluSilPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                              qint64 sinir, QList<FatSatir> satirlar) {
    auto sonuc = std::make_shared<std::optional<FatSilSonucu>>();
    auto *p = new FatTopluSilPenceresi(oturum, sinir, std::move(satirlar), sonuc);
    co_await FatYazmaPenceresi::ac(baglam, p);
    co_return *sonuc;
}

} // namespace tarvix
