#pragma once
// Whether the platform can check the user's fingerprint or face before the
// stored recovery phrase is read. The phone-style onboarding asks it before
// offering biometric protection; a desktop without a sensor answers no, and
// the prompts are then never shown.
namespace app::providers::settings {

class BiometricAuthenticator {
 public:
  virtual ~BiometricAuthenticator() = default;
  virtual bool available() const = 0;
};

// This machine has no biometric sensor and no platform service for one.
class NoBiometricSensor : public BiometricAuthenticator {
 public:
  bool available() const override { return false; }
};

}  // namespace app::providers::settings
