#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

namespace tarvix {

class KafeKabuk;
class KafeSalonYonetim;
class Kapsayici;
struct KafeMasa;
struct KafeSalon;

// The halls-and-tables screen ("/zelpa-kafem/salonlar"): the halls on the left with their order
// menu, the tables of the shown hall as cards on the right, every change through the notifier.
// Without the manage right only the no-right card shows. Every control that writes is off while a
// write runs.
class KafeSalonEkrani : public QWidget {
    Q_OBJECT
public:
    explicit KafeSalonEkrani(Kapsayici &oturum, QWidget *ust = nullptr);

    // The flows; each stops silently when the screen has gone by the time an answer comes.
    QCoro::Task<> salonAdi(std::optional<qint64> salonId);
    QCoro::Task<> sirala(qint64 salonId, int yeniYer);
    QCoro::Task<> salonSil(qint64 salonId);
    QCoro::Task<> masaDuzenle(std::optional<qint64> masaId);
    QCoro::Task<> masaSil(qint64 masaId);
    QCoro::Task<> toplu();

private:
    void ciz();
    QWidget *salonListesi();
    QWidget *masalar();
    QWidget *masaKarti(const KafeMasa &masa);
    void hataBildir(const QString &baslik, std::exception_ptr hata);
    // A write of the halls controller awaited; its failure a toast under baslik while the screen
    // lives.
    QCoro::Task<> bildirerek(QString baslik, QCoro::Task<> yazma);
    // The delete's question ("ad" silinsin mi?) with what it takes along.
    QCoro::Task<bool> silinsinMi(QString ad, QString metin);

    Kapsayici &oturum_;
    KafeSalonYonetim *yonetim_ = nullptr;
    KafeKabuk *kabuk_ = nullptr;
    QWidget *govde_ = nullptr;
};

} // namespace tarvix
