#pragma once

// The two status pages of the company's outside links: the e-invoice integrators (which one is
// the default, and making an installed one the default) and the web store's site and channels.
// Both load one document through the envelope client when they open, again on "Yeniden dene"
// and after a change; the last good document stays through later loads. Their full settings are
// in the web panel.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QProgressBar;

namespace tarvix {

class DpxDurumAlani;
class Kapsayici;

// The state of a status page: the document, the last load's failure, whether a load runs.
class DurumHali : public QObject {
    Q_OBJECT
public:
    struct Tanim {
        QString yol; // the document's GET path
        QString baslik;
        QString altBaslik;
        QString webEtiketi;
        QString webYolu; // the web panel's page
    };

    DurumHali(Kapsayici &oturum, Tanim tanim, QObject *ust = nullptr);

    const Tanim &tanim() const { return tanim_; }
    const std::optional<Json> &veri() const { return veri_; }
    const std::optional<QString> &hata() const { return hata_; }
    bool yukleniyor() const { return yukleniyor_; }

    QCoro::Task<> yukle();
    // The content for a loaded document.
    virtual QWidget *icerik(const Json &veri) = 0;

Q_SIGNALS:
    void degisti();

protected:
    Kapsayici &oturum_;

private:
    Tanim tanim_;
    std::optional<Json> veri_;
    std::optional<QString> hata_;
    bool yukleniyor_ = true;
};

// A status page over its state: the header with the web-panel button, the thin busy line while a
// shown document reloads, and the load-state switch.
class DurumEkrani : public QWidget {
    Q_OBJECT
public:
    DurumEkrani(Kapsayici &oturum, DurumHali *hali, QWidget *ust = nullptr);
    DurumHali *hali() const { return hali_; }

private:
    void ciz();

    DurumHali *hali_;
    QProgressBar *cizgi_;
    DpxDurumAlani *alan_;
};

class EFaturaDurumHali : public DurumHali {
    Q_OBJECT
public:
    using Onay = std::function<QCoro::Task<bool>(QWidget *baglam, QString ad)>;

    explicit EFaturaDurumHali(Kapsayici &oturum, QObject *ust = nullptr);
    QWidget *icerik(const Json &veri) override;
    // Makes that integrator ("anahtar") the default after the user agreed.
    QCoro::Task<> varsayilan(QWidget *baglam, Json entegrator);
    void onayAyarla(Onay onay) { onay_ = std::move(onay); }

private:
    Onay onay_;
};

class ETicaretDurumHali : public DurumHali {
    Q_OBJECT
public:
    explicit ETicaretDurumHali(Kapsayici &oturum, QObject *ust = nullptr);
    QWidget *icerik(const Json &veri) override;
};

class EFaturaDurumEkrani : public DurumEkrani {
    Q_OBJECT
public:
    explicit EFaturaDurumEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
};

class ETicaretDurumEkrani : public DurumEkrani {
    Q_OBJECT
public:
    explicit ETicaretDurumEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
};

// The state pill of an integrator: "Yakında", then "Aktif"/"Pasif" when installed, else
// "Kurulmadı"; only the value true counts as a flag.
QString efDurumMetni(const Json &entegrator);
// A channel's: "Aktif", else "Pasif" when set up, else "Kurulmadı".
QString etDurumMetni(const Json &kanal);

} // namespace tarvix
