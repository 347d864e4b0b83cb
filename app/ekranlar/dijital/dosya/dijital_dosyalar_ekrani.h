#pragma once

#include "app/ekranlar/dijital/dj_hata_kutusu.h"
#include "app/ekranlar/dijital/dj_liste_ekrani.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_verisi.h"

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class DjYetkiliDugme;
class SatirMesgulleri;
class DijitalDosyaEklePenceresi;
class DjOncekiYazmalar;

// "Tasarım ve Dosya Arşivi": a client's design files and links as cards under the module header,
// filtered by client and category, opened in the browser (only a whole http or https address,
// never logged: a file's link needs no session), copied, deleted after the questions, and added
// in "Dosya / Link Ekle". A failed reload keeps the cards under a red band.
class DijitalDosyalarEkrani : public DjListeEkrani {
    Q_OBJECT
public:
    DijitalDosyalarEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust = nullptr);
    ~DijitalDosyalarEkrani() override;

    qint64 cariSuzgeci() const { return cariId_; }
    const QString &kategoriSuzgeci() const { return kategori_; }
    void cariSec(qint64 cariId);
    void kategoriSec(const QString &kategori);
    void suzgeciTemizle();
    bool siliniyor(qint64 id) const;
    // What the screen shows: the current key's value, else the last one shown.
    const std::optional<DjDosyaVerisi> &gosterilen() const { return son_; }
    bool kendiVerisi() const;
    // The uploads an earlier run left open, with their band.
    DjOncekiYazmalar *oncekiler() const { return oncekiler_; }

    QCoro::Task<> ac(DjDosya dosya);
    void kopyala(const DjDosya &dosya);
    QCoro::Task<> sil(DjDosya dosya);
    QCoro::Task<> ekle();
    void tazele();

    // For tests: the clock, the questions (ikiKez: the danger pair), the error box, the opener of
    // addresses and the add dialog's hook.
    void simdiAyarla(std::function<QDateTime()> simdi) { simdi_ = std::move(simdi); }
    void onaySorusuAyarla(std::function<QCoro::Task<bool>(bool ikiKez)> soru) { onay_ = std::move(soru); }
    void hataGosterAyarla(DjHataGoster h) { hataGoster_ = std::move(h); }
    void acici(std::function<void(const QString &)> a) { acici_ = std::move(a); }
    void ekleAcildiAyarla(std::function<void(DijitalDosyaEklePenceresi *)> a) { ekleAcildi_ = std::move(a); }

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void izle();
    void ciz();
    QWidget *kartlar(const DjDosyaVerisi &v, bool kendi, std::exception_ptr hata);
    QCoro::Task<bool> sor(bool ikiKez, QString baslik, QString metin, QStringList maddeler);
    QCoro::Task<> hata(QString baslik, QString metin);

    Kapsayici &oturum_;
    qint64 cariId_ = 0;
    QString kategori_;
    DijitalDosyaSaglayici::Izleme izleme_;
    DijitalYetkiSaglayici::Izleme yetki_;
    std::optional<DjDosyaVerisi> son_;
    SatirMesgulleri *mesguller_;
    QHash<QString, QPixmap> kucukResimler_;
    std::function<QDateTime()> simdi_;
    std::function<QCoro::Task<bool>(bool)> onay_;
    DjHataGoster hataGoster_;
    std::function<void(const QString &)> acici_;
    std::function<void(DijitalDosyaEklePenceresi *)> ekleAcildi_;
    DjYetkiliDugme *ekleDugmesi_ = nullptr;
    QWidget *icerik_ = nullptr;
    QWidget *durumKarti_ = nullptr;
    DjOncekiYazmalar *oncekiler_ = nullptr;
};

} // namespace tarvix
