#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class DepoBelirsizBandi;
class DpxAlan;
class DpxFormDurumu;
class DpxGirdi;
class DpxOnayKutusu;
class DpxSeciciTaban;
class Kapsayici;
class StokHareketiDenetleyici;
class TipDugmesi;
class Yukleniyor;
struct DepoKarti;
template <class T> class DpxOtomatik;
template <class T> class DpxSecici;

// Records one movement of one product by hand: goods in, goods out, waste or returns. Yes only
// when a movement was recorded, so that the opener can reload. Opened with a card, the product
// cannot be changed.
QCoro::Task<bool> stokHareketiPenceresi(QWidget *baglam, Kapsayici &oturum, std::optional<DepoKarti> kart);

// The dialog's body, a thin view over its controller (public for tests).
class StokHareketiGovdesi : public QWidget {
    Q_OBJECT
public:
    StokHareketiGovdesi(Kapsayici &oturum, std::optional<DepoKarti> kart, QWidget *ust = nullptr);
    ~StokHareketiGovdesi() override;

    StokHareketiDenetleyici &denetleyici() const { return *denetleyici_; }
    DpxGirdi *miktar() const { return miktar_; }
    DpxGirdi *cikisNedeni() const { return cikisNedeni_; }
    DpxGirdi *girisNedeni() const { return girisNedeni_; }
    DpxSecici<qint64> *lokasyonSecici() const { return lokasyon_; }
    DpxOnayKutusu *lokasyonOnayi() const { return lokasyonKarta_; }
    QWidget *cikisAlanlari() const { return cikisAlanlari_; }
    DepoBelirsizBandi *belirsizBandi() const { return belirsiz_; }
    DpxGirdi *aciklama() const { return aciklama_; }
    // The window's editor state: the fields by the body's keys, so a refusal naming fields shows
    // under them.
    void alanlariKaydet(DpxFormDurumu &durum);

private:
    void yenile();
    void metinDegisti();

    StokHareketiDenetleyici *denetleyici_ = nullptr;
    QList<TipDugmesi *> tipler_;
    DpxOtomatik<DepoKarti> *urun_ = nullptr;
    QLabel *secilenKart_ = nullptr;
    DpxGirdi *miktar_ = nullptr;
    DpxSecici<qint64> *depo_ = nullptr;
    Yukleniyor *depoYukleniyor_ = nullptr;
    // The parts that come and go share a place as tall as their tallest: choosing the type, the
    // product or the depot never moves the fields below, nor the box's buttons.
    QStackedWidget *lokasyonYeri_ = nullptr;
    QStackedWidget *nedenYeri_ = nullptr;
    QWidget *lokasyonBlogu_ = nullptr;
    DpxSecici<qint64> *lokasyon_ = nullptr;
    DpxOnayKutusu *lokasyonKarta_ = nullptr;
    QLabel *lokasyonNotu_ = nullptr;
    QWidget *cikisAlanlari_ = nullptr;
    DpxGirdi *cikisNedeni_ = nullptr;
    DpxGirdi *kimeVerildi_ = nullptr;
    DpxGirdi *teslimAlan_ = nullptr;
    DpxSecici<qint64> *proje_ = nullptr;
    QWidget *girisAlanlari_ = nullptr;
    DpxGirdi *girisNedeni_ = nullptr;
    DpxGirdi *belgeNo_ = nullptr;
    DpxGirdi *aciklama_ = nullptr;
    QLabel *listeHatasi_ = nullptr;
    DepoBelirsizBandi *belirsiz_ = nullptr;
    QList<std::pair<QString, DpxAlan *>> alanlar_;
    QPointer<DpxFormDurumu> durum_;
};

} // namespace tarvix
