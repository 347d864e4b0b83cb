/*
 * Declares a playback that forwards its commands to one QMediaPlayer, and the factory that makes
 * such a playback for an address. Two flags record how the opening went, so that hazirla can wait
 * for its end and tell success from failure.
 */
#pragma once

#include "app/ekranlar/paketleme/video_oynatma.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class QMediaPlayer;
class QVideoWidget;

namespace tarvix {

// One playback on QMediaPlayer, its frames in a QVideoWidget; the view goes with the playback.
class QtVideoOynatma : public QObject, public VideoOynatma {
    Q_OBJECT
public:
    explicit QtVideoOynatma(QUrl adres);
    ~QtVideoOynatma() override;

    QCoro::Task<> hazirla() override;
    void oynat() override;
    void duraklat() override;
    void konumaGit(qint64 ms) override;
    void hizAyarla(double hiz) override;
    OynatmaDegeri deger() const override;
    void dinle(std::function<void()> dinleyici) override;
    QWidget *gorunum(QWidget *ust) override;

Q_SIGNALS:
    // Carries no result: whoever waits reads acildi_ and hata_ afterwards.
    void acilisBitti();

private:
    void bildir();

    QUrl adres_;
    QMediaPlayer *oynatici_;
    QPointer<QVideoWidget> gorunum_;
    std::function<void()> dinleyici_;
    bool acildi_ = false;
    // Also true after a failed opening, unlike acildi_.
    bool acilisBitti_ = false;
    std::optional<QString> hata_;
};

class QtVideoOynatmaTesisi : public VideoOynatmaTesisi {
public:
    std::unique_ptr<VideoOynatma> olustur(const QUrl &adres) override;
};

} // namespace tarvix
