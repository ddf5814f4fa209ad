#pragma once
// Registration of a persistent class with the kernel's registry, keyed by class name. A
// library registers its classes from static initialisers:
//
//   static TapeClass linkClass("14MetaBodyLink3D", MbUuid{}, &Create, &Cast, &Read, &Write);
//
// and the registration ends with the object (unload). The UUID is kept but need not be unique.
// A second registration under a name already taken reports "(inserted)" and stays inactive;
// the first keeps the name.
//
// The functions: create makes an empty object that nobody holds yet (a counted object starts
// at count 0; the reader takes its own reference); cast answers the object as the class, or
// null when it is another class; read fills the object from a reader; write writes it.
// A class must stay registered while a tape that holds its objects is read or written.
// The registry is safe to use from several threads.
#include "geomix/MbUuid.h"
#include "geomix/TapeBase.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

class reader;
class writer;

class TapeClass
{
public:
    template <class T, class Made>
    TapeClass(std::string_view name, const MbUuid& uuid, Made* (*create)(), T* (*cast)(TapeBase*),
              void (*read)(reader&, T*), void (*write)(writer&, const T*))
        : m_name(name), m_uuid(uuid), m_create([create]() -> TapeBase* { return create(); }),
          m_read([cast, read](reader& in, TapeBase* object) {
              T* typed = cast(object);
              if (typed)
                  read(in, typed);
              return typed != nullptr;
          }),
          m_write([cast, write](writer& out, const TapeBase* object) {
              T* typed = cast(const_cast<TapeBase*>(object));
              if (typed)
                  write(out, typed);
              return typed != nullptr;
          })
    {
        static_assert(std::is_base_of_v<TapeBase, Made>, "create must make a TapeBase");
        Register();
    }
    ~TapeClass();
    TapeClass(const TapeClass&) = delete;
    TapeClass& operator=(const TapeClass&) = delete;

    // The class registered under the name, or null.
    static const TapeClass* Find(std::string_view name);

    const std::string& GetName() const { return m_name; }
    const MbUuid& GetUuid() const { return m_uuid; }
    bool IsRegistered() const { return m_registered; }

    TapeBase* Create() const { return m_create(); }
    // False when the object is not of this class (cast refused it); nothing is read or written.
    bool Read(reader& in, TapeBase* object) const { return m_read(in, object); }
    bool Write(writer& out, const TapeBase* object) const { return m_write(out, object); }

private:
    void Register();

    std::string m_name;
    MbUuid m_uuid;
    std::function<TapeBase*()> m_create;
    std::function<bool(reader&, TapeBase*)> m_read;
    std::function<bool(writer&, const TapeBase*)> m_write;
    bool m_registered = false;
};
