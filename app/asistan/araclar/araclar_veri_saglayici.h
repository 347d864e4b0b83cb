#pragma once

#include "app/asistan/araclar/araclar_veri.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {
class HttpClient;
class Kapsayici;
class ModulAktarim;
} // namespace tarvix

namespace tarvix::araclar {

// The tools' reference data of the signed-in user, read once from "/araclar/veri" and held until
// it is dropped. A failed read never reaches the user: it leaves the empty record, and the tools
// say what is missing.
class AraclarVeriSaglayici : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kYol = QStringLiteral("/araclar/veri");

    explicit AraclarVeriSaglayici(Kapsayici &kapsayici);
    AraclarVeriSaglayici(HttpClient &client, std::function<QDateTime()> saat);
    ~AraclarVeriSaglayici() override;

    // What is held; none before the first read has ended.
    const std::optional<AraclarVeri> &deger() const { return deger_; }
    bool yukleniyor() const { return yukleniyor_; }
    // Starts a read when nothing is held and none runs.
    void oku();
    // The data, read first when none is held.
    QCoro::Task<AraclarVeri> bekle();
    // Drops what is held, so the next oku() reads again.
    void gecersizKil();
    // Drops data older than yasSn (the panel's rule when it opens).
    void eskiyseGecersizKil(qint64 yasSn = 600);

    QDateTime simdi() const { return saat_(); }

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<> getir();

    std::unique_ptr<ModulAktarim> aktarim_;
    std::function<QDateTime()> saat_;
    std::optional<AraclarVeri> deger_;
    bool yukleniyor_ = false;
    quint64 nesil_ = 0; // a read dropped by gecersizKil does not land
};

AraclarVeriSaglayici &araclarVeriProvider(Kapsayici &kapsayici);

} // namespace tarvix::araclar
