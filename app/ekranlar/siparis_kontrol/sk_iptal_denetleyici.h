#pragma once

#include "app/ekranlar/ortak/satir_eylemi.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/ekranlar/siparis_kontrol/sk_iptal.h"
#include "app/ekranlar/siparis_kontrol/sk_kayitlar.h"

#include <QDateTime>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <optional>

class QTimer;

namespace tarvix {

class SiparisKontrolIstemci;

// The back-on-shelf mark of one order as a row action's send: the notice says whether it had been
// marked already. sonuc, when given, gets the server's answer.
QCoro::Task<SatirYaniti> skRafaDonduGonder(SiparisKontrolIstemci *istemci, QString pazaryeri,
                                           QString siparisNo,
                                           std::function<void(const SkRafaDonduSonucu &)> sonuc = {});

// The late-cancellation list without a window, on the paged list's whole-list mode: the query,
// the last page and error, only the newest load's answer kept, the list's search pause, a silent
// reload every 5 minutes and on the screen's trigger, a query change that loads only when its
// request differs (a search asks once for 500 rows and is then searched and paged here), and the
// back-on-shelf mark of one order at a time.
class SkIptalDenetleyici : public SayfaliListe<SkIptalSorgusu, SkIptalSayfasi, SayfaliListeModu::tumu> {
    Q_OBJECT
public:
    static constexpr int kTazelemeMs = 300000;
    static constexpr int kAramaGecikmesiMs = 300;

    explicit SkIptalDenetleyici(SiparisKontrolIstemci &istemci, QObject *ust = nullptr);

    const std::optional<SkIptalSayfasi> &sayfa() const { return sonSayfa(); }
    // The last failure's text, kept after a load that was not silent or before any page.
    const QString &hataMetni() const { return hata_; }
    const QDateTime &sonYukleme() const { return sonYukleme_; }
    SkListeGorunumu gorunum() const;
    bool isaretleniyor(const QString &anahtar) const { return isaretlenen_->mesgul(anahtar); }

    QCoro::Task<> listeyiOku(bool sessiz = false);
    void sorguDegistir(const SkIptalSorgusu &yeni);
    // The search field's text (aramaDegisti) is taken 300 ms after its last change.
    // The screen's trigger: a silent reload.
    void tetikle();

    struct Isaret {
        std::optional<SkRafaDonduSonucu> sonuc;
        QString hata;           // set when it failed
        bool yapilmadi = false; // the order was being marked already
    };
    // The mark as the row action: ekran and rapor give its question and report (none: it asks and
    // shows nothing); the list is read again once it is stored.
    QCoro::Task<Isaret> isaretle(SkIptalSatiri satir, QWidget *ekran = nullptr, SatirEylemiAyari rapor = {});

    void saatAyarla(std::function<QDateTime()> saat) { saat_ = std::move(saat); }

Q_SIGNALS:
    void yuklendi(const tarvix::SkIptalSayfasi &sayfa);
    void rafaDondu(const QString &pazaryeri, const QString &siparisNo);

protected:
    void aramaUygula(const QString &metin) override;
    void ilkSayfaGeldi() override;
    void yuklenemedi(std::exception_ptr hata, bool daha, bool satirVar) override;

private:
    SiparisKontrolIstemci &istemci_;
    QString hata_;
    // The mode of the latest load, the one whose answer counts.
    bool sessiz_ = false;
    QDateTime sonYukleme_;
    SatirMesgulleri *isaretlenen_;
    QTimer *tazele_;
    std::function<QDateTime()> saat_;
};

} // namespace tarvix
