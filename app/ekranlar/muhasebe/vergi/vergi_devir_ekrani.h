#pragma once

// The opening and carry-over tax balances ("/muhasebe/vergiler/acilis-devir"): the records in a
// table with the kind and passive filters, activated and passivated one row at a time, added and
// edited in their dialog. Each write keeps its request id while its content is unchanged.

#include "app/ekranlar/muhasebe/muhasebe_saglayicilar.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QComboBox;
class QVBoxLayout;

namespace tarvix {

class DpxAnahtar;
class DpxFormDurumu;
class DpxGirdi;
class Kapsayici;
class RpVeriCercevesi;
class SatirMesgulleri;

// The rows shown: passive ones only when asked, one kind when given; newest year first, then the
// highest month, an annual record after the months of its year.
QList<MhVergiDevir> mhDevirSatirlari(const QList<MhVergiDevir> &devirler, bool pasifler,
                                     const QString &vergi);
// The type kept when the kind changes: the same when the kind has it, else its first (or none).
QString mhDevirTipi(const MhVergiTurleri &turler, const QString &vergi, const QString &tip);
// The edit right: the block's word over the user's tax-settings right.
bool mhDevirDuzenlenir(bool vergiAyari, const RpIzinler &izinler);

class MhDevirFormu : public QWidget {
    Q_OBJECT
public:
    MhDevirFormu(Kapsayici &oturum, MhVergiTurleri turler, std::optional<MhVergiDevir> devir,
                 const QDate &bugun, QWidget *ust = nullptr);

    QCoro::Task<bool> kaydet();
    void vergiSec(const QString &vergi);
    void tipSec(const QString &tip);
    void donemSec(int yil, std::optional<int> ay);
    void tutarYaz(const QString &metin);
    // Turning it on asks first (sor false: tests).
    QCoro::Task<> aktifDegisti(bool deger, bool sor = true);

    const QString &vergi() const { return vergi_; }
    const QString &tip() const { return tip_; }
    bool aktif() const { return aktif_; }
    bool kaydediyor() const;
    QString hata(const QString &alan) const;
    QString genelHata() const { return genelHata_; }
    bool borcNotu() const;
    QStringList yillar() const;
    // Every value the form would send, as one text: the window compares it with the one it
    // opened with to know whether closing drops something.
    QString degerImzasi() const;
    void pencereAyarla(QWidget *p) { pencere_ = p; }

private:
    void ciz();

    Kapsayici &oturum_;
    MhVergiTurleri turler_;
    std::optional<MhVergiDevir> devir_;
    QString vergi_, tip_;
    int yil_;
    std::optional<int> ay_;
    bool aktif_ = true;
    // The save's: busy while the record goes (the window follows it).
    DpxFormDurumu *durum_ = nullptr;
    MhEtiketler hatalar_;
    QString genelHata_;
    YazmaKimligi kimlik_;
    QComboBox *vergiKutusu_, *tipKutusu_, *yilKutusu_, *ayKutusu_;
    DpxGirdi *tutar_, *aciklama_;
    DpxAnahtar *anahtar_;
    QWidget *altYer_;
    QPointer<QWidget> pencere_;
};

QCoro::Task<bool> mhDevirPenceresi(QWidget *baglam, Kapsayici &oturum, std::optional<MhVergiDevir> devir,
                                   MhVergiTurleri turler);

class VergiDevirEkrani : public QWidget {
    Q_OBJECT
public:
    explicit VergiDevirEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~VergiDevirEkrani() override;

    const MhVergiDevirListesi *yanit() const;
    bool duzenlenir() const;
    bool isleniyor(qint64 id) const;
    void pasifleriGoster(bool g);
    void vergiSuzgeci(const QString &v);
    QList<MhVergiDevir> satirlar() const;
    RpVeriCercevesi *cerceve() const { return cerceve_; }

    // Passivates or activates the record on the row action; sor false: without the
    // confirmation (tests). One request id per record and wanted state while its outcome is open.
    QCoro::Task<> durumDegistir(MhVergiDevir d, bool aktif, bool sor = true);
    QCoro::Task<> form(std::optional<MhVergiDevir> d);

private:
    void basligiKur();
    void goster();
    QWidget *govde(const MhVergiDevirListesi &l);

    Kapsayici &oturum_;
    bool _pasifleriGoster = false;
    QString _vergiSuzgeci;
    SatirMesgulleri *mesguller_;
    QHash<QString, std::shared_ptr<YazmaKimligi>> kimlikler_;
    QVBoxLayout *dizi_; // the header's place, at the top of the scrolling page
    QWidget *baslik_ = nullptr;
    RpVeriCercevesi *cerceve_;
    std::shared_ptr<MhVergiDevirSaglayici::Izleme> izleme_;
};

} // namespace tarvix
