#pragma once

// The Geliver connection: the API token (sent, never shown back: the field empties after every
// answered save), the organisation id, the default sender address, the connection test, setting
// it passive, and a card on Geliver's two steps with the last test.

#include "app/ekranlar/geliver/geliver_veri.h"
#include "app/ekranlar/geliver/gl_hata.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QVBoxLayout;
class QProgressBar;

namespace tarvix {

class DpxGirdi;
class GeliverIstemci;
class Kapsayici;

class GeliverAyarlarEkrani : public QWidget {
    Q_OBJECT
public:
    enum class Sonuc { yok, basari, hata };

    explicit GeliverAyarlarEkrani(Kapsayici &oturum, QWidget *ust = nullptr);

    const std::optional<GlAyarlar> &ayarlar() const { return ayarlar_; }
    const std::optional<GlYetki> &yetki() const { return yetki_; }
    const QString &eylem() const { return eylem_; }
    Sonuc sonuc() const { return sonuc_; }
    const QString &sonucMetni() const { return sonucMetni_; }
    DpxGirdi *tokenGirdisi() const { return token_; }
    DpxGirdi *orgGirdisi() const { return org_; }
    const QString &secilenAdres() const { return secilenAdres_; }

    QCoro::Task<> yukle();
    QCoro::Task<> kaydet();
    QCoro::Task<> test();
    QCoro::Task<> pasif();

protected:
    void showEvent(QShowEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yenile();
    QWidget *baglantiKarti();
    QWidget *nasilKarti();
    QString gondericiAdresi() const;
    // An action's start, its answer (the settings are read again after it) and its failure.
    void eylemBasla(const QString &eylem);
    QCoro::Task<> eylemBitti(Sonuc sonuc, QString metin);
    void eylemHatasi(QString metin);

    Kapsayici *oturum_;
    GeliverIstemci *istemci_;
    std::optional<GlAyarlar> ayarlar_;
    std::optional<GlYetki> yetki_;
    std::optional<GlHata> hata_;
    bool yukleniyor_ = true;
    QString eylem_;
    Sonuc sonuc_ = Sonuc::yok;
    QString sonucMetni_;
    QString secilenAdres_;
    bool ilk_ = true;
    bool genis_ = true;
    DpxGirdi *token_;
    DpxGirdi *org_;
    DpxGirdi *adres_;
    QProgressBar *ilerleme_;
    QVBoxLayout *govde_;
};

} // namespace tarvix
