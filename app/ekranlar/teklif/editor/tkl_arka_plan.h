#pragma once

// The writes of closed quote editors that are still finishing, per sign-in (kOturumaAit): an editor
// closed with writes queued parks itself here under its document id and leaves once its queue and
// bulk add have run out. An editor opened again for that document waits for what was parked before
// it, both before its first load and before its first write. At sign-out the container takes this
// service and the parked editors with it: their queued writes are never sent, and their running
// coroutines find their editor gone.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

namespace tarvix {

class Kapsayici;

class TklArkaPlan : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    TklArkaPlan() = default;
    explicit TklArkaPlan(Kapsayici &) {}
    ~TklArkaPlan() override;

    // The mark an editor made now waits for: every drain parked until now.
    quint64 sinir() const { return sayac_; }
    // Whether a drain of the document parked up to sinir is still running.
    bool bekleniyor(qint64 belgeId, quint64 sinir) const;
    // Parks a closed editor (it becomes this service's child); its mark.
    quint64 park(qint64 belgeId, QObject *surucu);
    // A parked editor ran out: removed and deleted later.
    void bitti(QObject *surucu);
    int parkSayisi() const { return int(parklar_.size()); }

Q_SIGNALS:
    void bosaldi();

private:
    struct Park {
        qint64 belgeId = 0;
        quint64 sira = 0;
        QPointer<QObject> surucu;
    };
    QList<Park> parklar_;
    quint64 sayac_ = 0;
};

TklArkaPlan &tklArkaPlanProvider(Kapsayici &kapsayici);

} // namespace tarvix
