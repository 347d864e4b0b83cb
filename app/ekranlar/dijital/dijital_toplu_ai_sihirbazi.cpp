/*
 * Opens the bulk AI wizard and waits for its result. The wizard's state reaches rights, questions,
 * notices and the calendar through callbacks that are made before the window exists, so they share
 * a pointer filled in later. Once state and window are joined, the state is started and the dialog
 * opened; the coroutine resumes when it closes.
 */
#include "app/ekranlar/dijital/dijital_toplu_ai_sihirbazi.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_diyalog.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/dijital/toplu/sihirbaz.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"

#include <qcoro/qcorosignal.h>

#include <QPointer>

namespace tarvix {

namespace {

using namespace dijital_toplu;

using Yetkiler = SaglayiciAilesi<int, DjYetki>::Izleme;

// The "create" right: held or not once read (a failed read holds nothing), none while loading.
std::optional<bool> olusturma(const SaglayiciDurumu<DjYetki> &d) {
    // A value already read wins over a running reload, so a refresh does not turn a known right
    // back into an unknown one.
    if (d.deger)
        return d.deger->create;
    if (d.yukleniyor)
        return std::nullopt;
    return false;
}

QCoro::Task<bool> yetkiyiBekle(std::shared_ptr<Yetkiler> yetki) {
    // A signal does not mean that the reading is over, so the state is tested again after each
    // one. The shared pointer keeps the watch alive during the wait.
    while (!olusturma(yetki->durum()))
        co_await qCoro(&yetki->sinyal(), &SaglayiciSinyali::degisti);
    co_return *olusturma(yetki->durum());
}

QCoro::Task<bool> onaySor(QPointer<QWidget> baglam, int icerik) {
    // With the window gone nobody can confirm, which counts as a refusal.
    if (!baglam)
        co_return false;
    DpxOnayAyari ayar;
    ayar.metin = QString::number(icerik) + QStringLiteral(" içerik Zelpa AI ile üretilecek.");
    ayar.maddeler = {
        QStringLiteral("İçerikler \"AI Onayı Bekliyor\" durumunda takvime eklenir; siz onaylamadan "
                       "yayınlanmaz."),
        QStringLiteral("İçerikler sırayla tek tek üretilir; üretim sürerken pencere kapatılamaz.")};
    const QString baslik = QStringLiteral("Üretim başlasın mı?");
    const QString etiket = QStringLiteral("Üretimi başlat");
    co_return co_await dpxOnay(baglam.data(), baslik, etiket, ayar);
}

QCoro::Task<> hataGoster(QPointer<QWidget> baglam, QString baslik, QString metin) {
    if (baglam)
        co_await dpxHata(baglam.data(), baslik, metin);
}

} // namespace

QCoro::Task<std::optional<QString>> dijitalTopluAiSihirbazi(Kapsayici &baglam, QString ay,
                                                            std::optional<DjTopluOnDoldurma> onDoldurma,
                                                            QWidget *ust) {
    auto yetki = std::make_shared<Yetkiler>(dijitalYetkiProvider(baglam).izle(0));
    // Shared by the callbacks and empty until the window is made. The inner QPointer turns null by
    // itself when the window is destroyed.
    auto pencere = std::make_shared<QPointer<QWidget>>();
    Kancalar k;
    k.olusturmaYetkisi = [yetki] {
        return olusturma(yetki->durum());
    };
    k.yetkiyiBekle = [yetki] {
        return yetkiyiBekle(yetki);
    };
    k.onay = [pencere](int n) {
        return onaySor(*pencere, n);
    };
    k.hataKutusu = [pencere](QString b, QString m) {
        return hataGoster(*pencere, std::move(b), std::move(m));
    };
    k.bildirim = [pencere](QString b, QString alt) {
        if (*pencere)
            dpxBildirim(pencere->data(), b, {.alt = alt, .hata = true});
    };
    Kapsayici *oturum = &baglam;
    k.takvimiTazele = [oturum] {
        dijitalTakvimiTazele(*oturum);
    };
    auto *durum =
        new SihirbazState(dijitalIstemciProvider(baglam), dijitalBekleyenYazmalar(baglam), std::move(k));
    auto *kutu = new Sihirbaz(baglam, durum);
    *pencere = kutu;
    kutu->yetkiKaynagi([yetki] { return olusturma(yetki->durum()); });
    QObject::connect(&yetki->sinyal(), &SaglayiciSinyali::degisti, kutu,
                     [durum] { Q_EMIT durum->degisti(); });
    // Comes after *pencere is set and the signal connected, since callbacks run earlier would find
    // no window.
    durum->baslangic(ay, onDoldurma);
    // Always refuses the dialog's own closing and passes the wish to kapatIste, so that the wizard
    // decides.
    std::function<bool()> izin = [k2 = QPointer(kutu)] {
        if (k2)
            k2->kapatIste();
        return false;
    };
    const QVariant sonuc = co_await djDiyalogAc(ust, kutu, std::move(izin));
    // Only a string counts as a month; other results, an invalid QVariant among them, become none.
    if (sonuc.typeId() == QMetaType::QString)
        co_return sonuc.toString();
    co_return std::nullopt;
}

} // namespace tarvix
