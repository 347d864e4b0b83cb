#pragma once

// The "İstasyon" tab: the scan bar whose field keeps the focus, the package being packed (or what
// to scan) and the side column. Every code read goes to the controller's one entry.

#include "app/ekranlar/paketleme/sag_sutun.h"
#include "platform/klavye_duzeni.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;

namespace tarvix {

class DpxIkiSutun;
class IstasyonDenetcisi;
class KameraKaydi;
class KameraYoneticisi;
class TaramaGirdisi;
class TokensizIstemci;
class AktifPaketKarti;

struct IstasyonPaneliBaglami {
    std::function<KlavyeDuzeni()> klavye;
    std::function<void()> kuyruk;
    std::function<void()> ayarlar; // none without the settings right
    std::function<SagSutunGirdisi()> yanGirdisi;
    TokensizIstemci *gorseller = nullptr;
    std::function<QDateTime()> saat;
};

class IstasyonPaneli : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYanYanaEsik = 980;

    IstasyonPaneli(Kapsayici &oturum, IstasyonDenetcisi &denetci, KameraYoneticisi &kamera,
                   KameraKaydi &kayit, IstasyonPaneliBaglami baglam, QWidget *ust = nullptr);
    ~IstasyonPaneli() override;

    // Focus to the scan field, only while the panel is shown and no dialog lies over it.
    void odakla();
    // Draws the controller's, the camera's and the queue's state again.
    void yenile();
    // The ticker's work: the layout chip, the clocks and the recording badge.
    void saniye();

    QLineEdit *taramaAlani() const { return alan_; }
    bool yanYana() const;
    SagSutun *sagSutun() const { return yan_; }

protected:
    void mousePressEvent(QMouseEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    QCoro::Task<> gonder(QString kod);
    QCoro::Task<> eylem(bool bitir);
    void aktifiKur();
    void cubuguGuncelle();
    void yaniBoyutla();

    IstasyonDenetcisi &denetci_;
    KameraYoneticisi &kamera_;
    IstasyonPaneliBaglami baglam_;

    QLineEdit *alan_ = nullptr;
    TaramaGirdisi *girdi_ = nullptr;
    QLabel *duzenCipi_ = nullptr;
    QWidget *mesgul_ = nullptr;
    QLabel *durum_ = nullptr;
    DpxIkiSutun *sutunlar_ = nullptr;
    QStackedWidget *paketAlani_ = nullptr;
    QWidget *bos_ = nullptr;
    AktifPaketKarti *kart_ = nullptr;
    SagSutun *yan_ = nullptr;
    // One badge moved from card to card, so a product scan does not read the history again.
    QPointer<OkutulanTekrarRozeti> tekrar_;
    QWidget *yanKaydirma_ = nullptr;
    QScrollArea *govde_ = nullptr;
    QTimer ticker_;
    KlavyeDuzeni sonDuzen_ = KlavyeDuzeni::bilinmiyor;
    std::optional<std::pair<qint64, PkSayac>> kartImzasi_;
    std::optional<bool> bosDogrulama_;
    bool ilkGosterim_ = true;
};

// Whether a kit dialog or the cancelled-order screen lies over this window now.
bool pkDiyalogAcik(const QWidget *pencereIci);

} // namespace tarvix
