#pragma once

#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_secenek_veri.h"
#include "app/kit/dpx_girdi.h"

#include <qcoro/qcorotask.h>

#include <QPointer>

#include <optional>
#include <QString>
#include <QWidget>

class QVBoxLayout;
class QLabel;

namespace tarvix {

class BelirsizBant;
class CariHata;
class Kapsayici;
template <class T, class E> class BelirsizBantBagi;

// Opens the classification window over baglam's window for classification tip (1 or 2; any
// other number shows 1). Completes with true only when the window was closed with its close icon
// after at least one change; Esc gives false, even after a change. A name typed and not sent (to
// add, or a rename) is asked about before the window closes; nothing closes it while a request
// runs, and Ctrl+S sends what is typed.
QCoro::Task<bool> siniflandirmaYonetimi(QWidget *baglam, Kapsayici &oturum, int tip);

// The window: one classification's names, with adding, renaming in place and deleting for a
// user with the edit right. Each change reloads the cached classifications and form options. A
// new name is a create on the shared uncertain-write flow (cari_siniflandirma_ekleme.h): while
// its outcome is open the band of the shown classification stands under the add field, which
// holds the name sent; "Ekle" (Ctrl+S) then sends it again under the same id.
class CariSiniflandirmaPenceresi : public QWidget {
    Q_OBJECT
public:
    CariSiniflandirmaPenceresi(Kapsayici &oturum, int tip, QWidget *ust = nullptr);

    int tip() const { return tip_; }
    bool degisti() const { return degisti_; }
    QString hata() const { return hata_; }
    // A new name is being sent: by "Ekle", or by the band's steps.
    bool ekleniyor() const;
    qint64 adlandirilan() const { return adlandirilan_; }
    qint64 suren() const { return suren_; }
    DpxGirdi *ekleAlani() const { return ekleAlani_; }
    DpxGirdi *adAlani() const { return adAlani_; }
    // The band of the shown classification's open create; none without the edit right.
    BelirsizBant *bant() const;

    void tipAyarla(int tip);
    void adlandirmayaBasla(const SiniflandirmaSatiri &satir);
    void adlandirmadanCik();
    // A name typed and not sent: in the add field, or a rename that differs from the row's.
    bool kirli() const;
    // Sends what is typed: the rename when one is open, else the add field.
    void kaydetIste();
    // The rows of the shown classification (empty until loaded).
    QList<SiniflandirmaSatiri> satirlar() const;

    QCoro::Task<> ekle();
    QCoro::Task<> adlandir(SiniflandirmaSatiri satir);
    QCoro::Task<> sil(SiniflandirmaSatiri satir);

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void ciz();
    void listeyiCiz();
    void tazele();
    bool duzenleyebilir() const;
    QWidget *satirCiz(const SiniflandirmaSatiri &satir, bool yetki);
    // The band over the shown classification's flow, made again when the classification changes;
    // an open create shows its name in the add field.
    void bantKur();
    // A settled step of the create: stored clears the field, reloads and says so; open keeps the
    // band; refused shows why, and the next add is a new create.
    void eklemeUygula(const std::optional<SiniflandirmaSatiri> &sonuc, const std::optional<CariHata> &hata);

    Kapsayici &oturum_;
    int tip_;
    bool degisti_ = false;
    bool ekleniyor_ = false;
    qint64 adlandirilan_ = 0;
    qint64 suren_ = 0;
    QString hata_;
    QString adTaslagi_; // the rename field's text, kept across redraws
    CariSiniflandirmaSaglayici::Izleme izleme_;
    QVBoxLayout *ust_;
    QVBoxLayout *liste_;
    QLabel *hataYazisi_;
    DpxGirdi *ekleAlani_ = nullptr;
    QPointer<DpxGirdi> adAlani_;
    QPointer<BelirsizBantBagi<SiniflandirmaSatiri, CariHata>> bagi_;
    QVBoxLayout *bantYeri_ = nullptr;
};

} // namespace tarvix
