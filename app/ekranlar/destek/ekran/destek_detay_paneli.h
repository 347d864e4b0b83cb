#pragma once

// One ticket's conversation inside the support centre: the header with its actions (close and
// rate, refresh, the web panel), the messages with their files, the solved band, and the reply
// box or, for a closed ticket, the card that reopens it. Every write ends with a step of the
// support refresh counter, so the list and the conversation show the server's state afterwards.

#include "app/ekranlar/destek/veri/destek_kayitlari.h"
#include "app/ekranlar/destek/veri/destek_saglayicilar.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class FormBekcisi;
class Kapsayici;
class _YanitKutusu;
class _YenidenAcKarti;

class DestekDetayPaneli : public QWidget {
    Q_OBJECT
public:
    using Yuklendi = std::function<void(const DestekDetay &)>;

    DestekDetayPaneli(Kapsayici &oturum, qint64 id, std::function<void()> geri, Yuklendi yuklendi,
                      QWidget *ust = nullptr);
    ~DestekDetayPaneli() override;

    qint64 id() const { return id_; }
    _YanitKutusu *yanitKutusu() const;
    _YenidenAcKarti *yenidenAcKarti() const;
    // The leave guard over the reply box's unsent input.
    FormBekcisi *bekci() const { return bekci_; }
    // Drops the cached detail so that it loads again.
    void yenile();
    // The back action shows only where the conversation stands in the list's place.
    void geriGoster(bool goster);
    QCoro::Task<> kapat();
    QCoro::Task<> yenidenAc(QString neden);

private:
    void ciz();
    QWidget *baslik(const DestekTalep &t);
    QWidget *mesajlar(const DestekDetay &d);
    void altKur(const QString &durum);
    // A change of the ticket's state: the notice when it went through, else why (a lost reply says
    // the state was reloaded); the ticket is read again either way.
    QCoro::Task<> durumDegistir(QCoro::Task<> istek, QString basarili);

    Kapsayici &oturum_;
    qint64 id_;
    std::function<void()> geri_;
    Yuklendi yuklendi_;
    DestekDetayiSaglayici::Izleme izleme_;
    QVBoxLayout *duzen_;
    QWidget *icerik_ = nullptr;
    QWidget *alt_ = nullptr;
    QPointer<_YanitKutusu> yanit_;
    QPointer<_YenidenAcKarti> yenidenAc_;
    FormBekcisi *bekci_;
    std::optional<bool> kapaliMi_;
    QPointer<QWidget> geriDugmesi_;
    bool geriGoster_ = true;
    bool ilk_ = true;
};

// The card under a closed ticket: its rating and comment, a reason, and "Talebi yeniden aç".
class _YenidenAcKarti : public QWidget {
    Q_OBJECT
public:
    _YenidenAcKarti(const DestekTalep &talep, std::function<QCoro::Task<>(QString)> ac,
                    QWidget *ust = nullptr);
    QCoro::Task<> basildi();
    bool mesgul() const { return mesgul_; }

private:
    std::function<QCoro::Task<>(QString)> ac_;
    QPlainTextEdit *neden_;
    DpxDugme *dugme_;
    bool mesgul_ = false;
};

} // namespace tarvix
