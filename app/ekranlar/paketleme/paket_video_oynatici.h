#pragma once

#include "app/ekranlar/paketleme/pk_arsiv.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QSlider;
class QStackedLayout;
class QToolButton;

namespace tarvix {

class PaketlemeIstemci;
class PaketVideoOynaticiDenetleyici;
class VideoOynatmaTesisi;

// The archive's player of one part: the dark video area in the video's shape (16:9 until it is
// known) with a spinner, a text or the frames under a play mark while paused (a click plays or
// pauses), and the row of play, time, position, speed, "open outside" and, with a failure, retry.
class PaketVideoOynatici : public QWidget {
    Q_OBJECT
public:
    PaketVideoOynatici(PaketlemeIstemci &istemci, std::shared_ptr<VideoOynatmaTesisi> tesis, qint64 kayitId,
                       PaketVideo video, QWidget *ust = nullptr);
    ~PaketVideoOynatici() override;

    PaketVideoOynaticiDenetleyici &denetleyici() const { return *denetleyici_; }
    QString alanMetni() const; // what the area shows as text (tests)

protected:
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void oynatmaDegisti();
    void guncelle();
    void alanBoyu();
    double oran() const;

    PaketVideoOynaticiDenetleyici *denetleyici_;
    QWidget *alan_;
    QStackedLayout *sayfalar_;
    QWidget *yukleniyor_;
    QLabel *metin_;
    QWidget *videoSayfasi_;
    QLabel *oynatIsareti_;
    QPointer<QWidget> gorunum_;
    QToolButton *oynat_;
    QLabel *zaman_;
    QSlider *konum_;
    QToolButton *hiz_;
    QToolButton *disari_;
    QToolButton *yeniden_;
};

} // namespace tarvix
